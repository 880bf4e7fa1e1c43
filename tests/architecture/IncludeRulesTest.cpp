/*
 * Applies the include rules to the real tree and to small made-up tables. The first tests read the
 * build's table, the document and the sources from STACKSHOT_SOURCE_DIR, and expect no forbidden
 * include, no difference between the two tables and no cycle. The rest feed the checker known good
 * and bad input, to show that an empty report means something.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/architecture/IncludeRules.h"

namespace stackshot::test {
namespace {

// A file that cannot be opened reads as an empty string, so the tests that use it check that the
// parsed table has rows.
std::string ReadFile(const std::string& relative) {
    std::ifstream in(std::string(STACKSHOT_SOURCE_DIR) + "/" + relative);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

const ModuleTable& BuildTable() {
    // Parsed on the first call and shared by the tests after it.
    static const ModuleTable table = ParseCmakeModuleTable(ReadFile("cmake/ModuleTable.cmake"));
    return table;
}

// Comparing one joined string with "" makes a failure print every offending line at once.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

TEST(IncludeRulesTest, EveryIncludeOfTheTreeIsAnEdgeOfTheTable) {
    ASSERT_GT(BuildTable().size(), 20u);
    const std::vector<IncludeLine> includes = ReadIncludes(STACKSHOT_SOURCE_DIR);
    // An empty list of includes would give no violations, so this floor keeps the check below from
    // passing on nothing.
    ASSERT_GT(includes.size(), 1000u);
    EXPECT_EQ(Joined(IncludeViolations(BuildTable(), includes)), "");
}

TEST(IncludeRulesTest, TheDocShowsTheTableTheBuildUses) {
    const ModuleTable doc = ParseDocModuleTable(ReadFile("docs/architecture.md"));
    ASSERT_FALSE(doc.empty());
    // Order is free on both sides, but names, folders and uses must all agree.
    EXPECT_EQ(Normalized(doc), Normalized(BuildTable()));
}

TEST(IncludeRulesTest, TheTableHasNoCycle) { EXPECT_EQ(Joined(FindCycle(BuildTable())), ""); }

TEST(IncludeRulesTest, TheCheckerCatchesWhatTheTableForbids) {
    struct Case {
        const char* file;
        const char* included;
        bool allowed;
    };
    const Case cases[] = {
        {"engine/ui/Text.h", "engine/math/Vector.h", true},                   // a row it names
        {"game/ui/InGamePanel.cpp", "engine/math/Vector.h", true},            // reached through other rows
        {"game/scenes/RunnerScene.cpp", "game/ui/UIManager.h", true},         // the scene builders see everything
        {"engine/render/gl/Renderer.cpp", "engine/platform/Window.h", true},  // one module, two folders
        {"engine/scene/GameObject.cpp", "engine/runtime/Runtime.h", true},
        {"engine/math/Vector.h", "game/core/GameConfig.h", false},   // the engine never sees the game
        {"engine/base/Log.cpp", "engine/runtime/Runtime.h", false},  // upward inside the engine
        {"engine/particles/ParticleSystem.h", "engine/render/RenderList.h", false},
        {"game/progression/PlayerStats.cpp", "game/ui/TextIndicator.h", false},  // the model never sees the view
        {"game/track/WeaponEvolveObject.cpp", "game/ui/InGamePanel.h", false},
        {"game/stickmen/Stickman.cpp", "game/runner/Player.h", false},
        {"game/behaviours/AnimationPopup.h", "game/track/Gate.h", false},
        {"game/core/GameConfig.h", "apps/stackshot/Options.h", false},
        {"game/core/GameConfig.h", "engine/nowhere/Thing.h", false},  // a folder of no module
    };
    for (const Case& c : cases) {
        // Each case is a single include made up here. No file is opened; only the folders in the
        // two paths decide the outcome.
        const std::vector<std::string> found = IncludeViolations(BuildTable(), {{c.file, c.included}});
        EXPECT_EQ(found.empty(), c.allowed) << c.file << " -> " << c.included << "\n" << Joined(found);
    }
}

TEST(IncludeRulesTest, AFileOutsideEveryModuleIsReported) {
    // The empty second field is the entry ReadIncludes adds for each file itself, the only kind
    // that reports a file in no module.
    const std::vector<std::string> found = IncludeViolations(BuildTable(), {{"engine/nowhere/Thing.cpp", ""}});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], "engine/nowhere/Thing.cpp: in no module");
}

TEST(IncludeRulesTest, ACycleInATableIsFound) {
    // engine/a uses nothing and is finished before engine/b is visited, so using it closes no
    // cycle. From engine/b the search goes to engine/c, which uses engine/b again while it is
    // still on the path.
    const ModuleTable table = ParseCmakeModuleTable(
        "stackshot_module(engine/a FOLDERS engine/a USES)\n"
        "stackshot_module(engine/b FOLDERS engine/b USES engine/a engine/c)\n"
        "stackshot_module(engine/c FOLDERS engine/c USES engine/b)\n");
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(FindCycle(table), (std::vector<std::string>{"engine/b", "engine/c", "engine/b"}));
}

TEST(IncludeRulesTest, BothTableFormsReadTheSameRow) {
    // The call is broken over two lines on purpose, as the parser must read across the line break.
    const ModuleTable cmake = ParseCmakeModuleTable(
        "stackshot_module(engine/runtime FOLDERS engine/runtime engine/scene\n"
        "                 USES engine/base engine/math)\n");
    const ModuleTable doc = ParseDocModuleTable(
        "| module | folders | may use | for |\n|---|---|---|---|\n"
        "| `engine/runtime` | `engine/runtime`, `engine/scene` | `engine/base`, `engine/math` | the frame |\n");
    ASSERT_EQ(cmake.size(), 1u);
    // Compared without Normalized, so both parsers must also keep the order in which folders and
    // uses are written.
    EXPECT_EQ(cmake, doc);
    EXPECT_EQ(cmake[0].folders, (std::vector<std::string>{"engine/runtime", "engine/scene"}));
}

}  // namespace
}  // namespace stackshot::test
