#pragma once
// A small world for the stats, upgrade and track tests: a runtime whose scene
// holds the event bus, an in-memory preference store, and an asset database
// with a GameConfig (its tables set by the test), the currency with its
// channels, and upgrade tracks given as JSON.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/channels/ChannelRegistration.h"
#include "engine/runtime/Runtime.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameWatch.h"
#include "game/core/SingletonScriptableObject.h"
#include "game/core/StickmanData.h"
#include "game/progression/Currency.h"
#include "game/progression/ProgressionRegistration.h"
#include "game/progression/UpgradePart.h"
#include "tests/engine/assets/TempDir.h"

namespace stackshot::test {

// A track's JSON: {"type": "UpgradePart", ...} with these fields.
inline std::string TrackJson(const std::string& name, const std::string& eventType, const std::string& saveKey,
                             float defaultValue, float increaseValue, float defaultPrice) {
    return "{\"type\": \"UpgradePart\", \"name\": \"" + name + "\", \"eventType\": \"" + eventType + "\", \"saveKey\": \"" +
           saveKey + "\", \"upgradeName\": \"" + name + "\", \"defaultValue\": " + std::to_string(defaultValue) +
           ", \"increaseValue\": " + std::to_string(increaseValue) + ", \"defaultPrice\": " + std::to_string(defaultPrice) +
           "}";
}

class ProgressionWorld : public ::testing::Test {
protected:
    void SetUp() override {
        rt = std::make_unique<engine::Runtime>();
        engine::Prefs::Install(&prefs);
        rt->scenes().SetBuildList({"Game"});
        rt->scenes().RegisterBuilder("Game", [this](engine::Scene&) {
            bus = &engine::GameObject::Create("Bus").AddComponent<EventManager>();
            bus->AddEntryForEveryType();
        });
        rt->scenes().LoadScene("Game");
        watching = rt->Service<GameWatch>().WatchRaises([this](GameEventType t) { raised.push_back(t); });
    }

    void TearDown() override {
        rt.reset();
        db.reset();
    }

    // Loads the config, the currency and `extraFiles` ({path, json}); the
    // stored values must be seeded first, as assets read them when enabled.
    void Load(const std::vector<std::pair<std::string, std::string>>& extraFiles = {}) {
        dir.Write("GameConfig.json", R"({"type": "GameConfig"})");
        dir.Write("Currency.json", R"({"type": "Currency", "onCurrencyChanged": "changed",
            "onCurrencyReset": "reset", "onCurrencyChangedBy": "changedBy"})");
        dir.Write("channels/changed.json", R"({"type": "FloatEventChannel"})");
        dir.Write("channels/changedBy.json", R"({"type": "FloatEventChannel"})");
        dir.Write("channels/reset.json", R"({"type": "VoidEventChannel"})");
        for (auto& [path, json] : extraFiles) dir.Write(path, json);
        db = std::make_unique<engine::AssetDatabase>();
        engine::RegisterChannelAssets(*db);
        db->RegisterType<GameConfig>("GameConfig");  // tables set in code
        RegisterProgressionAssets(*db);
        db->LoadDirectory(dir.Path());
        engine::AssetDatabase::SetMain(db.get());
        SingletonCaches::ResetAll();
        config = GameConfig::Instance();
        currency = Currency::Instance();
    }

    // Ages 1..n, each with the given card evolution and bullet damage.
    void SetAges(int n) {
        ages.clear();
        for (int i = 1; i <= n; ++i) ages.push_back(std::make_unique<StickmanData>(10 * i, float(i), i));
        config->StickmanDatas.clear();
        for (auto& a : ages) config->StickmanDatas.push_back(a.get());
    }

    UpgradePart& Track(const std::string& name) {
        auto* part = db->Find<UpgradePart>(name);
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }

    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) rt->Step(dt);
    }
    void Seconds(float s, float dt = 1.0f / 60.0f) { Frames(static_cast<int>(s / dt + 0.5f), dt); }

    int Raised(GameEventType type) const { return static_cast<int>(std::count(raised.begin(), raised.end(), type)); }

    engine::MemoryPrefsStore prefs;
    test::TempDir dir;
    std::unique_ptr<engine::AssetDatabase> db;
    std::unique_ptr<engine::Runtime> rt;
    EventManager* bus = nullptr;
    GameConfig* config = nullptr;
    Currency* currency = nullptr;
    std::vector<std::unique_ptr<StickmanData>> ages;
    std::vector<GameEventType> raised;
    GameWatch::Handle watching;  // fills `raised`
};

}  // namespace stackshot::test
