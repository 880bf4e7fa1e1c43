#pragma once
// A runtime for the runner's tests: a fresh project's tuning assets (GameConfig
// at its defaults, GameManager, Currency, two speed-band materials) in their own
// database, in-memory prefs, a 720 x 1280 screen, and a main scene "Game" that
// holds the event bus and whatever the test builds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/channels/ChannelRegistration.h"
#include "engine/runtime/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/renderdata/Material.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/SingletonScriptableObject.h"
#include "game/progression/ProgressionRegistration.h"
#include "tests/engine/assets/TempDir.h"
#include "tests/support/FrameStep.h"

namespace stackshot::test {

struct RunnerWorld : ::testing::Test {
    engine::MemoryPrefsStore prefs;
    test::TempDir dir;
    engine::AssetDatabase db;
    std::unique_ptr<engine::Runtime> rt;
    GameConfig* config = nullptr;
    EventManager* bus = nullptr;

    void SetUp() override {
        NewRuntime();
        dir.Write("GameConfig.json", R"({"type": "GameConfig", "SpeedBandMaterials": ["Fast", "Slow"]})");
        dir.Write("GameManager.json", R"({"type": "GameManager"})");
        dir.Write("Fast.json", R"({"type": "Material", "color": "#00ff00"})");
        dir.Write("Slow.json", R"({"type": "Material", "color": "#ff0000"})");
        dir.Write("Currency.json",
                  R"({"type": "Currency", "onCurrencyChanged": "changed", "onCurrencyReset": "reset",
                      "onCurrencyChangedBy": "changedBy"})");
        dir.Write("changed.json", R"({"type": "FloatEventChannel"})");
        dir.Write("changedBy.json", R"({"type": "FloatEventChannel"})");
        dir.Write("reset.json", R"({"type": "VoidEventChannel"})");
        engine::RegisterChannelAssets(db);
        db.RegisterType<engine::Material>("Material", engine::LoadMaterial);
        // Code defaults for every tuning value; only the band materials are set.
        db.RegisterType<GameConfig>("GameConfig", [](GameConfig& c, engine::JsonReader& r) {
            r.Reference("SpeedBandMaterials", c.SpeedBandMaterials);
        });
        db.RegisterType<GameManager>("GameManager");
        RegisterProgressionAssets(db);
        db.LoadDirectory(dir.Path());
        config = GameConfig::Instance();
    }

    // A fresh runtime: another run of the application on the same content and prefs.
    void NewRuntime() {
        rt.reset();
        rt = std::make_unique<engine::Runtime>();
        engine::Prefs::Install(&prefs);
        engine::AssetDatabase::SetMain(&db);
        rt->Service<engine::Input>();
        engine::Screen::SetSize(720, 1280);
        rt->scenes().SetBuildList({"Game"});
    }

    void TearDown() override { rt.reset(); }

    // (Re)loads "Game": the bus, then what `build` adds.
    void Load(std::function<void()> build) {
        rt->scenes().RegisterBuilder("Game", [this, build](engine::Scene&) {
            bus = &engine::GameObject::Create("Bus").AddComponent<EventManager>();
            bus->AddEntryForEveryType();
            if (build) build();
        });
        rt->scenes().LoadScene("Game");
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) rt->Step(kFrame);
    }
    engine::Input& input() { return rt->Service<engine::Input>(); }
};

}  // namespace stackshot::test
