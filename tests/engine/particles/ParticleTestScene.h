/*
 * Gives particle tests a runtime with a loaded scene and a quiet system to adjust.
 */
#pragma once
// A loaded scene and systems that emit nothing until a test says so.
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace stackshot::test {
using namespace engine;

struct ParticleScene : ::testing::Test {
    Runtime rt;
    void SetUp() override {
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
    }
    // Static, so helpers outside the fixture can call it, but it creates its object in the current
    // runtime, so a fixture with its scene loaded must exist. Settings can still be changed before
    // the first step.
    static ParticleSystem& Make(const char* name = "fx", Transform* parent = nullptr) {
        auto& ps = GameObject::Create(name, parent).AddComponent<ParticleSystem>();
        ps.emissionRate = 0;
        ps.startLifetime = 10;
        ps.startSpeed = 0;
        ps.looping = false;
        ps.duration = 1;
        ps.playOnAwake = false;
        return ps;
    }
    void Steps(int n, float dt) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
};

}  // namespace stackshot::test
