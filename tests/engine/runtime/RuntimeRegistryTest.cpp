// Which runtime is current while several live in one process.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/Runtime.h"

namespace stackshot::test {
namespace {
using engine::Runtime;

TEST(RuntimeRegistry, WhenTheCurrentOneGoesTheNewestLiveOneIsCurrentWhateverOrderTheyGoIn) {
    const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 0, 2}, {0, 2, 1}, {1, 2, 0}};
    for (const auto& order : orders) {
        std::vector<std::unique_ptr<Runtime>> live;
        for (int i = 0; i < 3; ++i) live.push_back(std::make_unique<Runtime>());
        // A runtime that goes leaves a null in its slot, so the slots stay in order of making and
        // the last one not null is the newest alive. With {1, 0, 2}, runtime 2 stays current
        // through the first two removals, and after the third there is none.
        for (int gone : order) {
            live[gone].reset();
            Runtime* newest = nullptr;
            for (auto& rt : live)
                if (rt) newest = rt.get();
            ASSERT_EQ(Runtime::HasCurrent(), newest != nullptr) << "after runtime " << gone << " went";
            if (newest) {
                EXPECT_EQ(&Runtime::Current(), newest) << "after runtime " << gone << " went";
            }
        }
    }
}

TEST(RuntimeRegistry, AScopeMakesItsRuntimeCurrentAndThenTheOneBefore) {
    Runtime first;
    Runtime second;
    {
        // The second runtime was made last and would be current by itself, so finding the first
        // one here is the scope's doing.
        Runtime::CurrentScope use(&first);
        EXPECT_EQ(&Runtime::Current(), &first);
        {
            Runtime::CurrentScope nested(&second);
            EXPECT_EQ(&Runtime::Current(), &second);
        }
        EXPECT_EQ(&Runtime::Current(), &first);
        second.Step(1.0f / 60.0f);  // a frame makes its runtime current only while it runs
        EXPECT_EQ(&Runtime::Current(), &first);
    }
    // Leaving the outer scope brings back the runtime that was current before it, not the one it
    // had named.
    EXPECT_EQ(&Runtime::Current(), &second);
}

}  // namespace
}  // namespace stackshot::test
