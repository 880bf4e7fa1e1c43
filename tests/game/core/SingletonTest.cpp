/*
 * Covers three kinds of shared object: a singleton asset found through the main asset database, a
 * singleton component that belongs to a scene, and a GameManager that outlives scenes. The asset
 * tests write small JSON files to a temporary directory, load them and read the log. The others
 * load the \"Game\" scene, reload it and check which state is replaced and which stays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/SingletonScriptableObject.h"

namespace stackshot::test {
namespace {
namespace fs = std::filesystem;

struct Probe : SingletonScriptableObject<Probe> {
    int value = 0;
};

struct SingletonTest : ::testing::Test {
    // The process id and the test name keep runs and tests that share the temporary directory
    // apart.
    fs::path dir = fs::temp_directory_path() / ("singletons-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::Runtime rt;  // keeps the main database and the cache
    engine::AssetDatabase db;
    void SetUp() override {
        fs::create_directories(dir);
        db.RegisterType<Probe>("Probe", [](Probe& p, engine::JsonReader& r) { r.Required("value", p.value); });
        engine::AssetDatabase::SetMain(&db);
        // Drops any cached instance so that the first Instance call of each test has to look in
        // this database.
        SingletonCaches::ResetAll();
    }
    void TearDown() override {
        // The cache is emptied while db is still the main database and alive, so no cached pointer
        // to one of its assets is left behind when db is destroyed.
        SingletonCaches::ResetAll();
        engine::AssetDatabase::SetMain(nullptr);
        fs::remove_all(dir);
    }
    void Write(const std::string& file, int value) {
        std::ofstream(dir / file) << R"({"type": "Probe", "value": )" << value << "}";
    }
};

TEST_F(SingletonTest, LoadedOnceAndSilentOnLaterAccess) {
    Write("a.json", 7);
    db.LoadDirectory(dir);
    engine::LogCapture log;
    ASSERT_NE(Probe::Instance(), nullptr);
    EXPECT_EQ(Probe::Instance()->value, 7);
    EXPECT_EQ(Probe::Instance(), Probe::Instance());
    EXPECT_TRUE(log.Lines().empty());
}

// The second Instance call is answered from the cache, so the error is not logged again. The value
// 1 shows that a.json counts as the first asset.
TEST_F(SingletonTest, TwoAssetsLogTheFullTypeNameOnceAndTheFirstIsUsed) {
    Write("a.json", 1);
    Write("b.json", 2);
    db.LoadDirectory(dir);
    engine::LogCapture log;
    EXPECT_EQ(Probe::Instance()->value, 1);
    EXPECT_EQ(Probe::Instance()->value, 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text,
              "You have more than 1 object of type - stackshot::test::(anonymous namespace)::Probe. Choosing first.");
}

// No directory is loaded here, so the database holds no Probe; Instance logs the problem and
// returns null.
TEST_F(SingletonTest, MissingAssetIsLoggedAndEmpty) {
    engine::LogCapture log;
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains("Something is wrong. Can't find the object - stackshot::test::(anonymous namespace)::Probe. "
                     "Make sure it's on the Resources folder."));
}

TEST(MonoSingletonTest, AfterAReloadTheNewScenesComponentIsHandedOut) {
    engine::Runtime rt;
    rt.scenes().SetBuildList({"Game"});
    rt.scenes().RegisterBuilder("Game", [](engine::Scene&) {
        engine::GameObject::Create("Bus").AddComponent<EventManager>().AddEntryForEveryType();
    });
    rt.scenes().LoadScene("Game");
    EventManager* first = EventManager::Instance();
    ASSERT_NE(first, nullptr);
    engine::Ref<EventManager> old(first);
    // The asynchronous load is carried out by the Step that follows, which destroys the old
    // scene's objects and builds the new ones.
    rt.scenes().LoadSceneAsync("Game");
    rt.Step(0.016f);
    // The Ref turns false once its component is destroyed. The new instance is not compared with
    // the old pointer, since an address may be used again.
    EXPECT_FALSE(old);
    EventManager* second = EventManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->gameObject().activeInHierarchy());
}

// The manager is a member of the fixture, not part of the scene, so a reload leaves its state
// alone. The builder runs again on each load and subscribes to the new bus, while raised goes on
// collecting across reloads.
struct GameManagerTest : ::testing::Test {
    engine::Runtime rt;
    GameManager manager;
    std::vector<GameEventType> raised;
    void SetUp() override {
        rt.scenes().SetBuildList({"Game"});
        rt.scenes().RegisterBuilder("Game", [this](engine::Scene&) {
            auto& bus = engine::GameObject::Create("Bus").AddComponent<EventManager>();
            bus.AddEntryForEveryType();
            for (auto t :
                 {GameEventType::GameStart, GameEventType::GameWon, GameEventType::GameLost, GameEventType::GameEnd})
                bus.SubscribeEvent(t, [this, t] { raised.push_back(t); });
        });
        rt.scenes().LoadScene("Game");
    }
};

// The first WinGame raises GameWon and then GameEnd. The second win and the late loss raise
// nothing, so a run has one outcome.
TEST_F(GameManagerTest, ARunEndsAtMostOnce) {
    manager.StartGame();
    manager.WinGame();
    manager.WinGame();
    manager.LoseGame();
    using E = GameEventType;
    EXPECT_EQ(raised, (std::vector<E>{E::GameStart, E::GameWon, E::GameEnd}));
    EXPECT_TRUE(manager.IsGameEnded());
}

TEST_F(GameManagerTest, EndedFlagSurvivesAReloadUntilGameStartWasRaised) {
    manager.StartGame();
    manager.LoseGame();
    rt.scenes().LoadSceneAsync("Game");
    rt.Step(0.016f);
    EXPECT_TRUE(manager.IsGameEnded());
    bool flagSeenByGameStart = false;
    // Reads the flag while GameStart is being delivered. It is still true there and false once
    // StartGame returns, so the flag is cleared after the raise; a subscriber can still tell that
    // a run had ended before.
    EventManager::Instance()->SubscribeEvent(GameEventType::GameStart, [&] { flagSeenByGameStart = manager.IsGameEnded(); });
    manager.StartGame();
    EXPECT_TRUE(flagSeenByGameStart);
    EXPECT_FALSE(manager.IsGameEnded());
    manager.WinGame();
    // The new run can end again: without the cleared flag, WinGame would be ignored and GameStart
    // would be last in the list.
    EXPECT_EQ(raised.back(), GameEventType::GameEnd);
}

}  // namespace
}  // namespace stackshot::test
