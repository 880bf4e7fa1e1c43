#pragma once
// A runtime whose scene "Game" holds the event bus, with an entry for every event
// type: the ground the bus's and the game watch's tests stand on.
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"

namespace stackshot::test {

struct BusWorld : ::testing::Test {
    engine::Runtime rt;
    EventManager* bus = nullptr;

    void SetUp() override {
        rt.scenes().SetBuildList({"Game"});
        rt.scenes().RegisterBuilder("Game", [this](engine::Scene&) {
            bus = &engine::GameObject::Create("Bus").AddComponent<EventManager>();
            bus->AddEntryForEveryType();
        });
        rt.scenes().LoadScene("Game");
    }
};

}  // namespace stackshot::test
