#pragma once
// A main scene with just what the tower needs, on the project's content: the
// bus and run status, the stats with their upgrade tracks, a "Stickman" pool
// of the real template, the runner and the tower built on its root. Stored
// upgrade levels are seeded in the prefs before Load().
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "game/boot/Boot.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameStatus.h"
#include "game/core/GameWatch.h"
#include "game/core/SingletonScriptableObject.h"
#include "game/runner/Player.h"
#include "game/scenes/ProgressionScene.h"
#include "game/scenes/RunnerScene.h"
#include "game/scenes/StickmanTemplates.h"
#include "game/stickmen/Stickman.h"
#include "game/stickmen/StickmanManager.h"
#include "game/pool/PoolManager.h"
#include "tests/support/FrameStep.h"

namespace stackshot::test {

struct StickmanWorld : ::testing::Test {
    // Declared before the runtime: callbacks that outlive a test's locals land here.
    std::vector<GameEventType> raised;
    engine::MemoryPrefsStore prefs;
    std::unique_ptr<engine::AssetDatabase> db;
    std::unique_ptr<engine::Runtime> rt;
    GameWatch::Handle watching;  // fills `raised`
    GameConfig* config = nullptr;
    StickmanManager* manager = nullptr;
    Player* player = nullptr;

    void SetUp() override {
        rt = std::make_unique<engine::Runtime>();
        engine::Prefs::Install(&prefs);
        db = std::make_unique<engine::AssetDatabase>();
        engine::AssetDatabase::SetMain(db.get());
        RegisterAssetTypes(*db);
        LoadContent(*db, STACKSHOT_CONTENT_DIR);
        config = GameConfig::Instance();
        watching = rt->Service<GameWatch>().WatchRaises([this](GameEventType t) { raised.push_back(t); });
        rt->Service<engine::Input>();
        engine::Screen::SetSize(720, 1280);
        rt->scenes().SetBuildList({"Game"});
    }

    void TearDown() override {
        rt.reset();
        db.reset();
    }

    // Stored upgrade levels: one more stage every 10 levels, from 1.
    void SeedLevels(int capacity, int evolution = 1) {
        engine::Prefs::SetInt("Capacitylevel", (capacity - 1) * 10);
        engine::Prefs::SetInt("Evolutionlevel", (evolution - 1) * 10);
    }

    // Loads the scene and runs its first frame.
    void Load() {
        rt->scenes().RegisterBuilder("Game", [this](engine::Scene&) {
            auto& bus = engine::GameObject::Create("Bus");
            bus.AddComponent<EventManager>().AddEntryForEveryType();
            bus.AddComponent<GameStatus>();
            auto& managers = engine::GameObject::Create("Managers");
            auto& pools = engine::GameObject::Create("PoolManager", &managers.transform(), false);
            pools.AddComponent<PoolManager>().pools.push_back({"Stickman", 4, StickmanTemplate()});
            pools.SetActive(true);
            BuildProgression(managers.transform());
            auto& runner = BuildRunner();
            player = runner.GetComponent<Player>();
            BuildTower(*player->Root());
        });
        rt->scenes().LoadScene("Game");
        Frames(1);
        manager = StickmanManager::Instance();
        ASSERT_NE(manager, nullptr);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Step(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    void Raise(GameEventType type) { EventManager::Instance()->RaiseEvent(type); }
    int Raised(GameEventType type) const { return static_cast<int>(std::count(raised.begin(), raised.end(), type)); }

    // A stickman from the pool of this age, not yet offered to the tower.
    Stickman& Pooled(int age) {
        auto* s = PoolManager::Instance()->GetFromPool<Stickman>("Stickman", true);
        EXPECT_NE(s, nullptr);
        s->UpdateLevel(age);
        return *s;
    }
    std::vector<int> Ages() const {
        std::vector<int> ages;
        for (auto* s : manager->Stickmen()) ages.push_back(s->Data()->Age);
        return ages;
    }
};

}  // namespace stackshot::test
