// Recording a run and playing it back, through the binary: the same summary,
// and a recording of other content or a damaged one refused in one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/stackshot/Options.h"
#include "apps/stackshot/replay/ReplayFile.h"
#include "apps/stackshot/replay/ReplaySetup.h"
#include "tests/support/Process.h"

namespace stackshot::test {
namespace {

// Counts line breaks, so for text that ends in one the result is also the number of its last line.
int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

// The first level played by a script: the press that starts the run, steering both ways and a second press after the finger
// was lifted.
constexpr const char* kScript =
    "on LevelLoaded+0.5 press 360 640\n"
    "2 drag -80\n"
    "3 drag 160\n"
    "4.5 move 200 600\n"
    "5 release\n"
    "5.5 press 400 640\n"
    "8 release\n";

// Makes a fresh recording for each test, in a directory of its own. The tests then play it back,
// whole, cut short or altered, and compare the output with what the recording run printed.
class ReplayRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTempDir("replay");
        WriteFile(dir_ + "/run.script", kScript);
        recorded_ = RunProcess(STACKSHOT_BINARY,
                               {"--headless", "--seed", "7", "--seconds", "9", "--script", dir_ + "/run.script", "--prefs",
                                dir_ + "/prefs.db", "--content", STACKSHOT_CONTENT_DIR, "--record", Replay()});
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // recording.
        ASSERT_EQ(recorded_.exitCode, 0) << recorded_.err;
    }
    std::string Replay() const { return dir_ + "/run.replay"; }
    // Only the recording and the content vary. The result is returned unchecked, since some
    // callers expect a refusal.
    test::ProcessResult Play(const std::string& replay, const std::string& content = STACKSHOT_CONTENT_DIR) {
        // A preference file of its own that the replay must not read or change.
        return RunProcess(STACKSHOT_BINARY, {"--replay", replay, "--prefs", dir_ + "/other.db", "--content", content});
    }
    std::string dir_;
    // The recording run's output is the reference: its summary is what a faithful playback must
    // print.
    test::ProcessResult recorded_;
};

TEST_F(ReplayRun, PlaysBackToTheByteIdenticalSummary) {
    const auto played = Play(Replay());
    ASSERT_EQ(played.exitCode, 0) << played.err;
    // Compares the whole text, so a difference in any printed digit fails.
    EXPECT_EQ(played.out, recorded_.out);
    // It steered: the finger's moves are in the file, and the run went on.
    EXPECT_NE(ReadFile(Replay()).find("\"move\""), std::string::npos);
    EXPECT_NE(played.out.find("run status      Game"), std::string::npos) << played.out;
    // A player still at x 0.0 would mean that the recorded drags had no effect, even if both
    // summaries agreed.
    EXPECT_EQ(played.out.find("player at       x 0.0,"), std::string::npos) << played.out;
    // The path was passed with --prefs, so its absence shows that the playback did not even create
    // the store.
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/other.db"));
}

TEST_F(ReplayRun, AMomentOfItIsPlayedToThatMomentOnly) {
    // --seconds ends the playback before the recording does, so the summary describes an earlier
    // state of the same run.
    const auto early =
        RunProcess(STACKSHOT_BINARY, {"--replay", Replay(), "--seconds", "1", "--content", STACKSHOT_CONTENT_DIR});
    ASSERT_EQ(early.exitCode, 0) << early.err;
    EXPECT_NE(early.out, recorded_.out);
    EXPECT_NE(early.out.find("run status      Game"), std::string::npos) << early.out;
}

TEST_F(ReplayRun, OtherContentIsRefusedInOneLine) {
    // The same content with one value changed.
    const std::string content = dir_ + "/content";
    std::filesystem::copy(STACKSHOT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    std::string gm = ReadFile(content + "/Currency.json");
    // A space before the last brace changes the file's text but not what its JSON means. The
    // refusal therefore rests on the text, and the forced playback below can still be expected to
    // match the recording.
    gm.insert(gm.rfind('}'), " ");
    WriteFile(content + "/Currency.json", gm);
    const auto refused = Play(Replay(), content);
    EXPECT_EQ(refused.exitCode, 1);
    // The summary goes to standard output, so nothing there means that no run was reported.
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(test::OwnErrorLines(refused.err), 1) << refused.err;
    EXPECT_NE(refused.err.find("recorded with other content"), std::string::npos) << refused.err;

    // Asked to, it plays and says so, still in one line.
    const auto anyway = RunProcess(STACKSHOT_BINARY, {"--replay", Replay(), "--content", content, "--allow-other-content"});
    EXPECT_EQ(anyway.exitCode, 0) << anyway.err;
    // The notice goes to the error stream, which leaves the summary comparable as it is.
    EXPECT_EQ(anyway.out, recorded_.out);
    EXPECT_EQ(test::OwnErrorLines(anyway.err), 1) << anyway.err;
}

TEST_F(ReplayRun, AnotherBuildIsSaidInOneLineBeforeItPlays) {
    std::string text = ReadFile(Replay());
    // 9 is the length of the searched text, so `at` is the first character of the build's value
    // and the insertion stays inside its quotes.
    const auto at = text.find("\"build\":\"") + 9;
    text.insert(at, "another ");
    WriteFile(dir_ + "/other-build.replay", text);
    const auto played = Play(dir_ + "/other-build.replay");
    // Unlike other content, another build is only reported; the playback goes ahead without an
    // extra option.
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(played.out, recorded_.out);
    EXPECT_EQ(test::OwnErrorLines(played.err), 1) << played.err;
    EXPECT_NE(played.err.find("recorded by another build"), std::string::npos) << played.err;
}

TEST_F(ReplayRun, ADamagedRecordingIsRefusedWithItsLine) {
    std::string text = ReadFile(Replay());
    text += "[3,\"down\",0,1]\n";  // a finger's press without its y, after the last frame too
    WriteFile(dir_ + "/damaged.replay", text);
    const auto refused = Play(dir_ + "/damaged.replay");
    EXPECT_EQ(refused.exitCode, 1);
    // Even a fault on the very last line leaves no summary printed.
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(test::OwnErrorLines(refused.err), 1) << refused.err;
    EXPECT_NE(refused.err.find("replay line " + std::to_string(Lines(text))), std::string::npos) << refused.err;
}

// A notch's insets are part of the recording: played back, the screen has the
// recorded ones, whatever --safe-area says (a different one is said in a line).
TEST(ReplaySafeArea, PlaysWithTheRecordedInsets) {
    // Records with four different insets, so that a mix-up of two sides would show when they are
    // read back.
    const std::string dir = MakeTempDir("replay-safe-area");
    WriteFile(dir + "/run.script", kScript);
    const auto recorded =
        RunProcess(STACKSHOT_BINARY, {"--headless", "--seed", "3", "--seconds", "6", "--script", dir + "/run.script",
                                      "--prefs", dir + "/prefs.db", "--content", STACKSHOT_CONTENT_DIR, "--safe-area",
                                      "120,80,10,20", "--record", dir + "/run.replay"});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const app::Replay replay = app::LoadReplay(dir + "/run.replay");
    // The order is top, bottom, left, right, the same as on the command line.
    EXPECT_EQ(replay.safeArea, (app::Options::Insets{120, 80, 10, 20}));
    // Default options go in and the recorded insets come out, which checks the override without
    // starting the program.
    EXPECT_EQ(app::ReplayedOptions(app::Options{}, replay).safeInsets, replay.safeArea);

    // No option and an equal one are silent; only insets that differ from the recorded ones cost a
    // line on the error stream.
    const struct {
        std::vector<std::string> extra;
        int errorLines;
    } cases[] = {{{}, 0}, {{"--safe-area", "120,80,10,20"}, 0}, {{"--safe-area", "0,0,0,0"}, 1}};
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--replay", dir + "/run.replay", "--content", STACKSHOT_CONTENT_DIR};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const auto played = RunProcess(STACKSHOT_BINARY, args);
        EXPECT_EQ(played.exitCode, 0) << played.err;
        // The same summary is required in every case, including the one that asks for zero insets.
        EXPECT_EQ(played.out, recorded.out);
        EXPECT_EQ(test::OwnErrorLines(played.err), c.errorLines) << played.err;
        if (c.errorLines) {
            // The notice has to name the recorded insets, which are the ones in effect, not the
            // 0,0,0,0 given.
            EXPECT_NE(played.err.find("safe area 120,80,10,20"), std::string::npos) << played.err;
        }
    }
}

// The file's reader, line by line: each fault is refused with its line.
TEST(ReplayFile, RefusesEveryFaultWithItsLine) {
    // A valid header for 10 frames, numbered 0 to 9, which is why an event at frame 10 is too
    // late. It has no line break, so a case can add one, or first cut the closing brace and append
    // another field.
    const std::string header =
        R"({"format":"stackshot replay","version":1,"seed":1,"content":"c","build":"b","screen":[720,1280],)"
        R"("step":0.0166,"frames":10,"prefs":[{"key":"level","int":2}]})";
    // `fault` is a fragment that the error's message must contain, line number included where
    // there is one.
    struct Case {
        std::string text, fault;
    } cases[] = {
        {"", "the replay is empty"},
        {"{}\n", "line 1: not a stackshot replay"},
        {"not json\n", "line 1: not JSON"},
        {header + "\n[0,\"down\",0,1]\n", "line 2: \"down\" takes 3 values"},
        {header + "\n[5,\"up\",0]\n[4,\"up\",0]\n", "line 3: events out of frame order"},
        {header + "\n[10,\"up\",0]\n", "line 2: an event after the last frame"},
        {header + "\n[0,\"up\",99]\n", "line 2: finger is out of range"},
        {header + "\n[0,\"move\",0,1e300,0]\n", "line 2: x is out of range"},
        {header + "\n[0,\"dt\",-1]\n", "line 2: dt is out of range"},
        {header + "\n[0,\"jump\"]\n", "line 2: unknown event \"jump\""},
        {header.substr(0, header.size() - 1) + R"(,"safeArea":[1,2,3]})"
                                               "\n",
         "line 1: safeArea is not [top, bottom, left, right]"},
        {header.substr(0, header.size() - 1) + R"(,"safeArea":[1,2,3,-4]})"
                                               "\n",
         "line 1: safeArea right is out of range"},
        {R"({"format":"stackshot replay","version":2})"
         "\n",
         "line 1: a replay of another format version"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        try {
            app::ReadReplay(in);
            // Reached only if the reader did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const app::ReplayError& e) {
            // Only ReplayError is caught; an exception of another type leaves the loop and fails
            // the test.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what() << "\nwanted: " << c.fault;
        }
    }
}

// A recording made before the insets were kept plays without any.
TEST(ReplayFile, AHeaderWithoutASafeAreaHasNone) {
    std::istringstream in(
        R"({"format":"stackshot replay","version":1,"seed":1,"content":"c","build":"b","screen":[720,1280],)"
        R"("step":0.0166,"frames":10,"prefs":[]})"
        "\n");
    EXPECT_EQ(app::ReadReplay(in).safeArea, app::Options::Insets{});
    app::Options given;
    // Insets that are not zero, to show that a recording without any replaces them rather than
    // letting them through.
    given.safeInsets = {5, 6, 7, 8};
    EXPECT_EQ(app::ReplayedOptions(given, app::Replay{}).safeInsets, app::Options::Insets{});
}

// Writes a recording, reads it and writes it again. Equal texts show that nothing is lost in
// reading, and the checks on single fields catch what the writer itself might leave out, since
// both texts would then lack it alike.
TEST(ReplayFile, WritesWhatItReads) {
    app::Replay r;
    r.seed = 42;
    r.content = "fnv1a64:0123456789abcdef";
    r.build = "abc x86_64 gcc";
    r.width = 540;
    r.height = 960;
    r.safeArea = {44, 34, 0, 12};
    r.frames = 30;
    // One stored value of each type, whole number, float and string, since the type has to survive
    // as well.
    r.prefs.push_back({"level", 3});
    r.prefs.push_back({"currency", 12.5f});
    r.prefs.push_back({"name", std::string("x")});
    using K = app::ReplayEvent::Kind;
    r.events.push_back({.frame = 1, .kind = K::Down, .finger = 0, .px = {10.25f, 20}, .key = {}});
    // Shares frame 2 with the next event: frames may repeat but not go back, and the order within
    // a frame is kept.
    r.events.push_back({.frame = 2, .kind = K::Step, .dt = 0.02f, .key = {}});
    r.events.push_back({.frame = 2, .kind = K::Buy, .key = "Income"});
    r.events.push_back({.frame = 3, .kind = K::Screen, .width = 100, .height = 200, .key = {}});
    // The last frame an event can have when there are 30, as they count from 0.
    r.events.push_back({.frame = 29, .kind = K::Up, .finger = 0, .key = {}});
    std::ostringstream out;
    app::WriteReplay(out, r);
    std::istringstream in(out.str());
    const app::Replay back = app::ReadReplay(in);
    std::ostringstream again;
    app::WriteReplay(again, back);
    EXPECT_EQ(again.str(), out.str());
    EXPECT_EQ(back.safeArea, r.safeArea);
    EXPECT_EQ(back.events[0].px.x, 10.25f);
    // 0.02 has no exact binary form, so equality needs enough digits in the file to restore the
    // same float.
    EXPECT_EQ(back.events[1].dt, 0.02f);
    // Compared as a PrefsValue made from a float, so the stored type is part of the check.
    EXPECT_EQ(back.prefs[1].value, engine::PrefsValue(12.5f));
}

}  // namespace
}  // namespace stackshot::test
