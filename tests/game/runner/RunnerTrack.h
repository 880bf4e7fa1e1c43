/*
 * Builds a small playable track on top of RunnerWorld and gives tests short ways to act on it and
 * read it. SetUp prepares the upgrade tracks and the recorders, loads a scene with the managers,
 * the runner and an empty environment, and lets one frame pass. Tests then place objects, step
 * frames and look at the runner, the pools and the recorded raises. A fixture that overrides SetUp
 * has to call this one first, since the pointers here are null before it.
 */
#pragma once
// The runner on a track: the runner's template, the managers its contacts use
// (pools with the effects it asks for, feedback, stats with an income track),
// an environment root for track objects placed from layout lines, and a record
// of the bus's raises.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticBackend.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/core/EventManager.h"
#include "game/core/GameWatch.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/VFXManager.h"
#include "game/finish/MoneyParticle.h"
#include "game/levels/LevelLayout.h"
#include "game/progression/PlayerStats.h"
#include "game/progression/UpgradePart.h"
#include "game/runner/Player.h"
#include "game/movement/SlideMovement.h"
#include "game/scenes/RunnerScene.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/TrackKinds.h"
#include "game/pool/PoolManager.h"
#include "tests/game/runner/RunnerWorld.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/PoolCounts.h"

namespace stackshot::test {

struct RunnerTrack : RunnerWorld {
    // Owned by the fixture, while PlayerStats holds plain pointers to them. A test can therefore
    // change a field here and the stats see it at once.
    UpgradePart income, otherTrack;
    Player* player = nullptr;
    PoolManager* pools = nullptr;
    engine::Transform* track = nullptr;
    engine::RecordingHapticBackend* haptics = nullptr;
    std::vector<GameEventType> raised;
    // Declared after `raised`, so it is destroyed before the list its callback writes to.
    GameWatch::Handle watching;  // fills `raised`

    void SetUp() override {
        RunnerWorld::SetUp();
        // Has to happen before the first Place, which turns a layout line's kind into an object.
        RegisterLayoutKinds();  // every kind the content places
        income.saveKey = "income";
        income.increaseValue = 2.5f;  // level 1: +2.5 per pickup
        otherTrack.saveKey = "other";
        // Watching starts before the scene is built, so raises made during loading and the first
        // frame are in the list too. Tests sensitive to that compare with an earlier count.
        watching = rt->Service<GameWatch>().WatchRaises([this](GameEventType t) { raised.push_back(t); });
        haptics = &engine::Haptics::Current().Use<engine::RecordingHapticBackend>();
        // The managers are created before the runner, so they are there when it is built.
        Load([this] {
            BuildManagers();
            player = BuildRunner().GetComponent<Player>();
            track = &engine::GameObject::Create("Environment").transform();
        });
        Frames();  // everyone's first frame
    }

    void BuildManagers() {
        auto& managers = engine::GameObject::Create("Managers");
        auto& stats = managers.AddComponent<PlayerStats>();
        stats.IncomeUpgrade = &income;
        // These three share one track, as the tests here vary only the income. Its save key
        // differs from that of `income`, which keeps their stored levels apart.
        stats.EvolutionUpgrade = stats.CapasityUpgrade = stats.FireRateUpgrade = &otherTrack;
        managers.AddComponent<VFXManager>();
        managers.AddComponent<HapticManager>();
        managers.AddComponent<AudioManager>();
        pools = &managers.AddComponent<PoolManager>();
        for (const char* name : {"ObstacleFX", "MoneyFX"})
            pools->pools.push_back({name, 2, {name, [name](engine::Transform* parent) -> engine::GameObject& {
                                                  // The name is captured by value because the pool
                                                  // keeps this function and may call it after the loop
                                                  // has ended.
                                                  return engine::GameObject::Create(name, parent);
                                              }}});
        // Built apart from the other two because its items need a MoneyParticle wired to a text on
        // a child object. It stays third in the list: a test reaches it by index.
        pools->pools.push_back({"PlusMoneyFX", 2, {"PlusMoneyFX", [](engine::Transform* parent) -> engine::GameObject& {
                                                       auto& go = engine::GameObject::Create("PlusMoneyFX", parent);
                                                       auto& label = engine::GameObject::Create("Label", &go.transform());
                                                       go.AddComponent<MoneyParticle>().moneyText =
                                                           &label.AddComponent<engine::TextMesh>();
                                                       return go;
                                                   }}});
    }

    // A track object from its layout line, e.g. {"kind": "Money", "position": [0, 0, 3]}.
    engine::GameObject& Place(std::string_view line) { return test::LayoutFiles::Place(line, *track); }

    // The namespace has to be spelled out, since inside the struct this member hides the free
    // function of the same name.
    int ActiveItems(std::string_view pool) const { return test::ActiveItems(*pools, pool); }
    // Counts from SetUp onwards; nothing here clears the list between the steps of a test.
    int Raised(GameEventType type) const { return static_cast<int>(std::count(raised.begin(), raised.end(), type)); }
    // Valid only after SetUp, which finds the runner.
    SlideMovement& movement() const { return *player->SlideMovement(); }
    engine::Vector3 Position() const { return player->transform().position(); }
    void StartRun() { GameManager::Instance()->StartGame(); }
};

}  // namespace stackshot::test
