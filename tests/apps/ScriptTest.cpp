/*
 * Checks the script language from text to execution. Parsing is tested for the actions it yields
 * and for the message a bad line raises. The runner is then driven by hand, with events raised and
 * polls made at chosen times, so each line's due moment can be checked exactly. The last test
 * counts allocations while events pour in.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "apps/stackshot/Script.h"
#include "apps/stackshot/ScriptRunner.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {
using namespace stackshot::app;
namespace {

// Lets a ScriptError pass through to the caller, which the bad-line test relies on.
std::vector<ScriptAction> Parse(const std::string& text) {
    std::istringstream in(text);
    return ParseScript(in);
}

TEST(ScriptTest, ParsesEveryActionWithTimesEventsAndComments) {
    auto a = Parse(
        "# a comment\n\n0.5 press 360 900  # trailing\non LevelLoaded+1.25 release\n2 drag -40\n"
        "on GameWon click ContinueButton\n3 buy capacity\n4 win\n5 lose\n6 move 1 2\n7 quit\n");
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(a[0].kind, ScriptAction::Kind::Press);
    EXPECT_EQ(a[0].line, 3);
    EXPECT_DOUBLE_EQ(*a[0].at, 0.5);
    EXPECT_FLOAT_EQ(a[0].y, 900);
    EXPECT_EQ(*a[1].afterEvent, GameEventType::LevelLoaded);
    EXPECT_DOUBLE_EQ(a[1].delay, 1.25);
    EXPECT_FLOAT_EQ(a[2].x, -40);
    EXPECT_EQ(a[3].name, "ContinueButton");
    // An event without "+SECONDS" has a delay of zero.
    EXPECT_DOUBLE_EQ(a[3].delay, 0);
    EXPECT_EQ(a[4].kind, ScriptAction::Kind::Buy);
    EXPECT_EQ(a[8].kind, ScriptAction::Kind::Quit);
}

TEST(ScriptTest, ABadLineNamesItsNumberAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"1 press 360\n", "script line 1: expected 'press X Y'"},
        {"\n\nsoon press 1 2\n", "script line 3: expected a time in seconds or 'on EVENT+SECONDS', got 'soon'"},
        {"on Nothing+1 win\n", "script line 1: unknown event 'Nothing'"},
        {"on GameWon+x win\n", "script line 1: expected seconds after '+', got 'x'"},
        {"1 jump\n", "script line 1: unknown action 'jump'"},
        {"1\n", "script line 1: expected an action"},
        {"1 win now\n", "script line 1: expected 'win'"},
        {"1 drag far\n", "script line 1: expected a pixel distance, got 'far'"},
    };
    for (auto& c : cases) {
        try {
            Parse(c.text);
            // Reached only if nothing was thrown, so a bad line that parses fails the test.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ScriptTest, EventLinesCountFromTheRaiseAfterThePreviousLineBeganToWait) {
    ScriptRunner runner(
        Parse("on LevelLoaded+0.5 press 1 1\non LevelLoaded+0.6 release\non GameStart+1 win\n"
              "on LevelLoaded+1 quit\n"));
    std::vector<int> ran;
    auto poll = [&](double t) { runner.Poll(t, [&](const ScriptAction& a) { ran.push_back(a.line); }); };
    poll(0);
    runner.OnEvent(GameEventType::LevelLoaded, 0.1);
    poll(0.59);
    EXPECT_TRUE(ran.empty());
    poll(0.6);  // line 1
    runner.OnEvent(GameEventType::GameStart, 0.62);
    poll(0.7);  // line 2 counts from the same LevelLoaded
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    poll(1.62);  // line 3
    EXPECT_EQ(ran.size(), 3u);
    poll(5);  // line 4 needs a LevelLoaded after line 3 began to wait
    EXPECT_EQ(ran.size(), 3u);
    runner.OnEvent(GameEventType::LevelLoaded, 5);
    poll(6);
    EXPECT_EQ(ran.size(), 4u);
    EXPECT_TRUE(runner.finished());
}

// A long autoplay raises thousands of events a level; nothing of them may pile up.
TEST(ScriptTest, RaisesHoldNoMemoryWhetherALineWaitsOrTheScriptIsDone) {
    for (const char* text : {"on GameWon+1 quit\n", ""}) {
        SCOPED_TRACE(text);
        ScriptRunner runner(Parse(text));
        // Without working counting, the zero expected below would prove nothing.
        ASSERT_TRUE(test::AllocationScope::counting());
        // Opened after the runner is built, so that parsing the script is not counted.
        test::AllocationScope allocations;
        for (int i = 0; i < 100000; ++i) runner.OnEvent(GameEventType::EarnedMoney, i * 0.01);
        EXPECT_EQ(allocations.count(), 0);
    }
}

}  // namespace
}  // namespace stackshot::test
