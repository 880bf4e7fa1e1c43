#pragma once
// A runtime with one empty scene loaded and a recording haptic backend, for
// the small reusable behaviours. State that callbacks touch lives in the
// deriving fixture, declared before this base's runtime is gone.
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace stackshot::test {

struct BehaviourFixture : ::testing::Test {
    engine::Runtime rt;
    engine::RecordingHapticBackend* haptics = nullptr;

    BehaviourFixture() {
        rt.scenes().SetBuildList({"Game"});
        rt.scenes().LoadScene("Game");
        haptics = &rt.Service<engine::Haptics>().Use<engine::RecordingHapticBackend>();
    }
    // Binary-exact steps keep the timed thresholds free of rounding.
    void Frames(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
};

}  // namespace stackshot::test
