// The lifecycle raisers follow an object through activation, its first frame,
// deactivation and reactivation; the delayed destroyer counts from the first frame.
#include <gtest/gtest.h>

#include <array>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/wiring/Destroyers.h"
#include "game/wiring/LifecycleRaisers.h"

namespace stackshot::test {
using namespace stackshot::framework;
namespace {

struct FrameworkLifecycleRaisers : ::testing::Test {
    // Outlives the runtime: the disable raiser still counts when the scene unloads.
    std::array<int, 4> counts{};  // init, first frame, enable, disable
    engine::Runtime rt;
    FrameworkLifecycleRaisers() {
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
    }
};

TEST_F(FrameworkLifecycleRaisers, EachRaisesOnItsOwnStep) {
    auto& go = engine::GameObject::Create("Raisers", nullptr, false);
    go.AddComponent<InitRaiser>().onHappened.AddListener([&] { ++counts[0]; });
    go.AddComponent<FirstFrameRaiser>().onHappened.AddListener([&] { ++counts[1]; });
    go.AddComponent<EnableRaiser>().onHappened.AddListener([&] { ++counts[2]; });
    go.AddComponent<DisableRaiser>().onHappened.AddListener([&] { ++counts[3]; });
    using C = std::array<int, 4>;
    EXPECT_EQ(counts, (C{0, 0, 0, 0}));
    go.SetActive(true);
    EXPECT_EQ(counts, (C{1, 0, 1, 0}));
    rt.Step(1.0f / 60.0f);
    EXPECT_EQ(counts, (C{1, 1, 1, 0}));
    go.SetActive(false);
    go.SetActive(true);
    rt.Step(1.0f / 60.0f);
    EXPECT_EQ(counts, (C{1, 1, 2, 1}));
}

TEST_F(FrameworkLifecycleRaisers, DestroyAfterRemovesItsObjectItsDelayAfterItsFirstFrame) {
    rt.Step(0.5f);  // time already running when the object appears
    auto& go = engine::GameObject::Create("Doomed");
    engine::Ref<engine::GameObject> object(&go);
    go.AddComponent<DestroyAfter>().delay = 0.5f;
    for (int i = 0; i < 30; ++i) rt.Step(1.0f / 60.0f);  // first frame + 29: 0.483 s
    EXPECT_TRUE(object);
    rt.Step(1.0f / 60.0f);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace stackshot::test
