/*
 * Gives a test its own runtime, with the scene loaded in SetUp before the body creates objects.
 * The test then adds tweens, advances them with fixed steps and counts those still active in this
 * runtime's manager.
 */
#pragma once
// A runtime with one loaded scene, for the tween tests.
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace stackshot::test {

struct TweenScene : ::testing::Test {
    engine::Runtime rt;
    void SetUp() override {
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
    }
    engine::Transform& Make(const char* name = "t") { return engine::GameObject::Create(name).transform(); }
    void Steps(int n, float dt) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
    int Active() { return engine::tween::TweenManager::Of(rt).ActiveCount(); }
};

}  // namespace stackshot::test
