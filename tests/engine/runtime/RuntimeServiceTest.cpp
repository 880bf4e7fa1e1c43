// Per-runtime services: one of each kind in each runtime, the same one on every
// look-up, and gone with its runtime.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/runtime/Runtime.h"

namespace stackshot::test {
namespace {
using engine::Runtime;

template <int N>
struct Kind {
    int n = N;
};

// More kinds than the look-up keeps at hand at once.
template <int... N>
void ExpectEachKindOwnAndStable(Runtime& a, Runtime& b, std::integer_sequence<int, N...>) {
    const std::vector<const void*> first{&a.Service<Kind<N>>()...};
    const std::vector<const void*> again{&a.Service<Kind<N>>()...};
    const std::vector<const void*> other{&b.Service<Kind<N>>()...};
    EXPECT_EQ(first, again);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_NE(first[i], other[i]) << "kind " << i;
    const std::vector<int> values{a.Service<Kind<N>>().n...};
    EXPECT_EQ(values, (std::vector<int>{N...}));
}

TEST(RuntimeServices, EachRuntimeHasItsOwnOfEachKindFoundAgainOnEveryLookUp) {
    Runtime a;
    Runtime b;
    ExpectEachKindOwnAndStable(a, b, std::make_integer_sequence<int, 80>{});
}

std::vector<int>* g_seen = nullptr;  // what the early service found as it went
int g_lateLive = 0;

struct Late {
    int value = 7;
    Late() { ++g_lateLive; }
    ~Late() {
        value = -1;
        --g_lateLive;
    }
};
// Made before Late, so it goes after it, and looks Late up as it goes.
struct Early {
    ~Early() { g_seen->push_back(Runtime::Current().Service<Late>().value); }
};

TEST(RuntimeServices, AServiceLookedUpFromOneThatGoesAfterItIsMadeAgain) {
    std::vector<int> seen;
    g_seen = &seen;
    {
        Runtime rt;
        rt.Service<Early>();
        EXPECT_EQ(rt.Service<Late>().value, 7);
    }
    g_seen = nullptr;
    EXPECT_EQ(seen, (std::vector<int>{7}));
    EXPECT_EQ(g_lateLive, 0);  // the one made again went too
}

}  // namespace
}  // namespace stackshot::test
