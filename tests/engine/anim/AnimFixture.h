#pragma once
// A runtime with one loaded scene, animators on fresh objects, and a receiver
// that records the clip events it gets.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace stackshot::test {
using namespace engine;

struct EventLog : Component, AnimationEventReceiver {
    std::vector<std::string> calls;
    void OnAnimationEvent(std::string_view function) override { calls.emplace_back(function); }
};

struct AnimFixture : ::testing::Test {
    Runtime rt;
    void SetUp() override {
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
    }
    static Animator& MakeAnimator(const AnimatorController& controller, std::string name = "stickman") {
        Animator& animator = GameObject::Create(std::move(name)).AddComponent<Animator>();
        animator.SetController(&controller);
        return animator;
    }
    static EventLog& LogOf(Animator& animator) { return animator.gameObject().AddComponent<EventLog>(); }
};

}  // namespace stackshot::test
