// The service identifiers load from content; a malformed field is named in the
// error without what it held, so keys never reach a log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "game/services/QuorvIDConfig.h"
#include "game/services/ServiceRegistration.h"

namespace stackshot::test {
namespace {

// Writes one configuration file at a time into a directory named after the process and loads it
// through the real asset registration.
struct ServicesQuorvIDConfig : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("stackshot-ids-" + std::to_string(::getpid()));
    std::unique_ptr<engine::AssetDatabase> db;
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Loads one file; the error line, or "" when it loaded.
    std::string Load(const std::string& content) {
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before the load below.
        std::ofstream(dir / "QuorvIDConfig.json") << content;
        // A new database for each load keeps an asset from an earlier call from being taken for
        // this one.
        db = std::make_unique<engine::AssetDatabase>();
        RegisterServiceAssets(*db);
        try {
            // Only asset errors become text; any other exception fails the test.
            db->LoadFile(dir / "QuorvIDConfig.json");
        } catch (const engine::AssetError& e) {
            return e.what();
        }
        return {};
    }
    // The reference points into the current database and is good until the next Load. With nothing
    // loaded, at() throws.
    const QuorvIDConfig& Loaded() const { return *db->LoadAll<QuorvIDConfig>().at(0); }
};

TEST_F(ServicesQuorvIDConfig, DefaultsAreAdUnitsAndSettingsComeFromContent) {
    const QuorvIDConfig defaults;
    for (const auto* id : {&defaults.IOSBannerID, &defaults.IOSInterstitialID, &defaults.IOSRewardedID,
                           &defaults.AndroidBannerID, &defaults.AndroidInterstitialID, &defaults.AndroidRewardedID})
        EXPECT_TRUE(IsAdUnitID(*id)) << *id;

    ASSERT_EQ(Load(R"({"type": "QuorvIDConfig", "IOSBannerID": "0123456789abcdef",
                       "IOSSecretKey": "s3cr3t", "SocialClientToken": "tok"})"),
              "");
    const QuorvIDConfig& loaded = Loaded();
    EXPECT_EQ(loaded.IOSBannerID, "0123456789abcdef");
    // A field absent from the file keeps its default from the code.
    EXPECT_EQ(loaded.AndroidRewardedID, defaults.AndroidRewardedID);
    EXPECT_EQ(loaded.IOSSecretKey, "s3cr3t");
    EXPECT_EQ(loaded.SocialClientToken, "tok");
}

TEST_F(ServicesQuorvIDConfig, AMalformedFieldIsNamedButNeverEchoed) {
    struct Case {
        const char* content;
        const char* field;
        const char* held;
    };
    // The faults are a number and a list where text belongs, then two ad unit identifiers: one in
    // capitals, one of only seven characters.
    const Case cases[] = {
        {R"({"type": "QuorvIDConfig", "AndroidSecretKey": 918273645})", "AndroidSecretKey", "918273645"},
        {R"({"type": "QuorvIDConfig", "IOSGameKey": ["k-7f3e9a"]})", "IOSGameKey", "k-7f3e9a"},
        {R"({"type": "QuorvIDConfig", "IOSBannerID": "0123456789ABCDEF"})", "IOSBannerID", "0123456789ABCDEF"},
        {R"({"type": "QuorvIDConfig", "AndroidBannerID": "0123abc"})", "AndroidBannerID", "0123abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const std::string error = Load(c.content);
        // This check also catches a file that loads without complaint: the error is then empty,
        // and the next check alone would pass.
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_EQ(error.find(c.held), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace stackshot::test
