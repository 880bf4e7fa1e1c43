// The designers' guide lists each field's rule as the loaders' tables state
// it: its copy of the field lists is the one the tables make today.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/runtime/Runtime.h"
#include "game/boot/FieldLists.h"
#include "game/scenes/BehaviourKinds.h"

namespace stackshot::test {
namespace {

// What stands between the guide's "fields:begin" and "fields:end" lines.
std::string GuideFieldLists(const std::string& guide) {
    std::istringstream lines(guide);
    std::string line, lists;
    bool inside = false;
    while (std::getline(lines, line)) {
        if (line.rfind("<!-- fields:end", 0) == 0) return lists;
        if (inside) lists += line + "\n";
        if (line.rfind("<!-- fields:begin", 0) == 0) inside = true;
    }
    return "(no fields:begin / fields:end lines)";
}

std::string Guide() {
    std::ifstream file(STACKSHOT_CONTENT_DIR "/README.md");
    EXPECT_TRUE(file) << STACKSHOT_CONTENT_DIR "/README.md";
    std::ostringstream guide;
    guide << file.rdbuf();
    return GuideFieldLists(guide.str());
}

TEST(FieldLists, TheGuideListsTheFieldsAsTheRuleTablesStateThem) {
    EXPECT_EQ(Guide(), FieldListsMarkdown())
        << "content/README.md's field lists differ from the rule tables: make content-fields rewrites them";
}

// The caller's runtime may have registered some kinds already: the lists stay
// the same.
TEST(FieldLists, TheListsDoNotDependOnWhichKindsRegisteredFirst) {
    engine::Runtime rt;
    RegisterBehaviourTrackKinds();
    EXPECT_EQ(Guide(), FieldListsMarkdown());
}

}  // namespace
}  // namespace stackshot::test
