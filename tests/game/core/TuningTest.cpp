// The one accessor of the tuning: the loaded asset when there is one, else the
// same defaults to every reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonReader.h"
#include "engine/runtime/Runtime.h"
#include "game/core/Tuning.h"

namespace stackshot::test {
namespace {
namespace fs = std::filesystem;

struct TuningTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("tuning-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::Runtime rt;  // the main database and the singleton caches are its own
    engine::AssetDatabase db;
    void SetUp() override {
        fs::create_directories(dir);
        db.RegisterType<GameConfig>(
            "GameConfig", [](GameConfig& c, engine::JsonReader& r) { r.Required("ForwardSpeed", c.ForwardSpeed); });
        engine::AssetDatabase::SetMain(&db);
        SingletonCaches::ResetAll();
    }
    void TearDown() override {
        SingletonCaches::ResetAll();
        engine::AssetDatabase::SetMain(nullptr);
        fs::remove_all(dir);
    }
};

TEST_F(TuningTest, WithoutAConfigEveryReaderGetsTheSameDefaults) {
    const GameConfig fresh;
    EXPECT_EQ(&Tuning(), &Tuning());
    EXPECT_EQ(Tuning().ForwardSpeed, fresh.ForwardSpeed);
    EXPECT_EQ(Tuning().StickmanHeight, fresh.StickmanHeight);
}

TEST_F(TuningTest, TheLoadedConfigIsTheOneRead) {
    std::ofstream(dir / "GameConfig.json") << R"({"type": "GameConfig", "ForwardSpeed": 17})";
    db.LoadDirectory(dir);
    EXPECT_EQ(&Tuning(), GameConfig::Instance());
    EXPECT_EQ(Tuning().ForwardSpeed, 17);
}

}  // namespace
}  // namespace stackshot::test
