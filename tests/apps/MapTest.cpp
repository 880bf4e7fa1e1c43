// The level maps, through the binary: every object of a level's layout is in
// its picture, the legend counts them by kind, the autoplay's way is drawn, and
// bad input is refused in one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "game/boot/Boot.h"
#include "game/levels/LevelLayout.h"
#include "tests/support/Process.h"

namespace stackshot::test {
namespace {

// The kinds of the layout of `scene` as the game loads it, in the layout's order.
std::vector<std::string> LayoutKinds(const std::string& scene) {
    engine::Runtime rt;  // the stored values the loaders read live in a runtime
    engine::MemoryPrefsStore prefs;
    engine::Prefs::Install(&prefs);
    engine::AssetDatabase db;
    RegisterAssetTypes(db);
    db.LoadDirectory(STACKSHOT_CONTENT_DIR);
    std::vector<std::string> kinds;
    for (auto* layout : db.LoadAll<LevelLayout>())
        if (layout->scene == scene)
            for (auto& o : layout->objects) kinds.push_back(o.kind);
    engine::Prefs::Install(nullptr);
    return kinds;
}

std::vector<std::smatch> Matches(const std::string& text, const std::regex& re) {
    return {std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()};
}

TEST(LevelMapCommand, TheFirstLevelsMapShowsEveryObjectOfItsLayout) {
    const std::string dir = MakeTempDir("map");
    const auto r =
        RunProcess(STACKSHOT_BINARY, {"map", "Level1", "--out", dir + "/l1.svg", "--content", STACKSHOT_CONTENT_DIR});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string svg = ReadFile(dir + "/l1.svg");

    const std::vector<std::string> kinds = LayoutKinds("Level1");
    ASSERT_GT(kinds.size(), 10u);
    std::map<int, std::string> drawn;
    for (auto& m : Matches(svg, std::regex(R"re(<g class="object" data-index="(\d+)" data-kind="([^"]*)">)re")))
        EXPECT_TRUE(drawn.emplace(std::stoi(m[1]), m[2]).second) << "drawn twice: " << m[1];
    ASSERT_EQ(drawn.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(drawn[static_cast<int>(i)], kinds[i]) << "object " << i;

    // The legend counts each kind as the layout has it.
    std::map<std::string, int> counts;
    for (auto& k : kinds) ++counts[k];
    std::map<std::string, int> legend;
    for (auto& m : Matches(svg, std::regex(R"re(class="legend-kind" data-kind="(\w+)" data-count="(\d+)")re")))
        legend[m[1]] = std::stoi(m[2]);
    EXPECT_EQ(legend, counts);

    // Values written on the things: the first gates' stats, the field's rows.
    EXPECT_NE(svg.find(">FireRate 10<"), std::string::npos);
    EXPECT_NE(svg.find(">row 10: 10001<"), std::string::npos);
    // Distance marks every 10 units, and the autoplay's path up to the finish.
    EXPECT_NE(svg.find(">200</text>"), std::string::npos);
    const auto path = Matches(svg, std::regex(R"re(points="([^"]*)")re"));
    ASSERT_EQ(path.size(), 1u);
    EXPECT_GT(Matches(path[0].str(1), std::regex(R"re( )re")).size(), 100u);
    EXPECT_GT(Matches(svg, std::regex(R"re(r="1.6")re")).size(), 10u) << "no shots drawn";
}

TEST(LevelMapCommand, AllWritesOneMapALevelByNumber) {
    const std::string dir = MakeTempDir("map-all") + "/maps";
    const auto r = RunProcess(STACKSHOT_BINARY, {"map", "--all", dir, "--content", STACKSHOT_CONTENT_DIR});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        ++files;
        EXPECT_NE(ReadFile(e.path().string()).find("<svg"), std::string::npos);
    }
    EXPECT_EQ(files, 10);
    EXPECT_NE(ReadFile(dir + "/Level10.svg").find("data-scene=\"Level10\""), std::string::npos);
}

TEST(LevelMapCommand, BadInputIsRefusedInOneLine) {
    const std::string dir = MakeTempDir("map-bad");
    const std::vector<std::vector<std::string>> cases = {
        {"map", "11", "--out", dir + "/x.svg"},           // past the last level
        {"map", "Level1/../x", "--out", dir + "/x.svg"},  // not a level
        {"map", "1", "--out", dir + "/x.png"},            // not a picture it draws
        {"map", "1", "--out", dir},                       // a directory
        {"map", "1"},                                     // nowhere to write
        {"map", "--all", dir + "/f.svg/inside"},          // under no directory it can make
    };
    test::WriteFile(dir + "/f.svg", "");
    for (auto args : cases) {
        args.insert(args.end(), {"--content", STACKSHOT_CONTENT_DIR});
        const auto r = RunProcess(STACKSHOT_BINARY, args);
        SCOPED_TRACE(args[1]);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_EQ(test::OwnErrorLines(r.err), 1) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir + "/x.svg"));
}

}  // namespace
}  // namespace stackshot::test
