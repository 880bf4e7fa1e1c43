// Two games in one process, each in a runtime of its own and stepped in turn,
// play exactly as each plays alone: the same report (every event, panel, shot,
// hit and the summary), the same analytics log, the same preference file, the
// same transform stamps and random draws afterwards. Nothing one writes,
// raises, logs, draws or registers reaches the other.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "apps/stackshot/Headless.h"
#include "apps/stackshot/Options.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/runtime/Runtime.h"
#include "game/core/Random.h"
#include "game/levels/LevelManager.h"
#include "game/progression/Currency.h"
#include "tests/support/Process.h"

namespace stackshot::test {
namespace {
using app::HeadlessRun;
using app::Options;

using PrefsEntries = std::vector<std::pair<std::string, engine::PrefsValue>>;

// What a game left behind.
struct Played {
    std::string report;
    std::string analytics;
    PrefsEntries prefs;
    uint64_t transformStamps = 0;
    std::vector<float> nextDraws;  // from the game's random source, after the run
};

// One game: its own files, a seed and what its preference file starts with.
struct Game {
    std::string dir;
    unsigned seed;
    int startingCurrency;

    std::string prefs() const { return dir + "/prefs.db"; }
    std::string report() const { return dir + "/report.jsonl"; }
    std::string analytics() const { return dir + "/analytics.jsonl"; }

    Options options() const {
        Options o;
        o.mode = Options::Mode::Headless;
        o.prefsPath = prefs();
        o.contentDir = STACKSHOT_CONTENT_DIR;
        o.reportPath = report();
        o.analyticsLog = analytics();
        o.autoplay = true;
        o.levels = 2;
        o.seed = seed;
        return o;
    }
    void SeedPrefs() const {
        if (startingCurrency) engine::SqlitePrefsStore(prefs()).SetFloat("currency", static_cast<float>(startingCurrency));
    }
    Played Left() const {
        Played p{ReadFile(report()), ReadFile(analytics()), {}, 0, {}};
        for (auto& e : engine::SqlitePrefsStore(prefs()).Entries()) p.prefs.emplace_back(e.key, e.value);
        return p;
    }
};

Game NewGame(const std::string& name, unsigned seed, int startingCurrency) {
    Game g{MakeTempDir("two-runtimes-" + name), seed, startingCurrency};
    g.SeedPrefs();
    return g;
}

// What the runtime of a finished run holds: its transform stamps and the next
// draws of its random source, and its currency and level manager.
struct Held {
    uint64_t transformStamps = 0;
    std::vector<float> nextDraws;
    const void* currency = nullptr;
    const void* levels = nullptr;
};

Held Look(HeadlessRun& run) {
    engine::Runtime::CurrentScope use(&run.runtime());
    Held h{run.runtime().transforms().lastVersion, {}, Currency::Instance(), LevelManager::Instance()};
    for (int i = 0; i < 4; ++i) h.nextDraws.push_back(Random::Range(0.0f, 1.0f));
    return h;
}

Played Left(const Game& g, const Held& held) {
    Played p = g.Left();
    p.transformStamps = held.transformStamps;
    p.nextDraws = held.nextDraws;
    return p;
}

// The game alone: the only runtime in the process while it plays.
Played Alone(const Game& g) {
    Held held;
    {
        HeadlessRun run(g.options());
        while (run.Step()) {}
        EXPECT_EQ(run.Finish(), 0);
        held = Look(run);
    }
    return Left(g, held);
}

// Both games at once, a frame of one then a frame of the other, each going on
// alone once the other has ended.
std::pair<Played, Played> Together(const Game& a, const Game& b) {
    Held heldA, heldB;
    {
        HeadlessRun first(a.options());
        HeadlessRun second(b.options());
        bool firstOn = true, secondOn = true;
        while (firstOn || secondOn) {
            if (firstOn) firstOn = first.Step();
            if (secondOn) secondOn = second.Step();
        }
        EXPECT_EQ(first.Finish(), 0);
        EXPECT_EQ(second.Finish(), 0);
        heldA = Look(first);
        heldB = Look(second);
    }
    EXPECT_NE(heldA.currency, nullptr);
    EXPECT_NE(heldA.levels, nullptr);
    EXPECT_NE(heldA.currency, heldB.currency) << "one currency for both";
    EXPECT_NE(heldA.levels, heldB.levels) << "one level manager for both";
    return {Left(a, heldA), Left(b, heldB)};
}

// "" when the texts are the same, else their first line that differs.
std::string FirstDifference(const std::string& one, const std::string& other) {
    std::istringstream a(one), b(other);
    std::string x, y;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, x)), moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB) return "";
        if (moreA != moreB || x != y) return "line " + std::to_string(line) + ":\n  " + x + "\n  " + y;
    }
}

void ExpectSame(const Played& together, const Played& alone, const char* which) {
    EXPECT_FALSE(alone.report.empty()) << which;
    EXPECT_EQ(FirstDifference(together.report, alone.report), "") << which << ": the report";
    EXPECT_FALSE(alone.analytics.empty()) << which;
    EXPECT_EQ(FirstDifference(together.analytics, alone.analytics), "") << which << ": the analytics log";
    EXPECT_EQ(together.prefs, alone.prefs) << which << ": the preference file";
    EXPECT_EQ(together.transformStamps, alone.transformStamps) << which << ": the transform stamps";
    EXPECT_EQ(together.nextDraws, alone.nextDraws) << which << ": the random source";
}

TEST(TwoRuntimes, TwoGamesSteppedInTurnPlayAsEachPlaysAloneAndShareNothing) {
    // Different seeds and a richer second player, so that the two games part
    // at once (more upgrades bought, other random draws).
    const Game a = NewGame("a", 3, 0), b = NewGame("b", 7, 5000);
    const Game soloA = NewGame("solo-a", 3, 0), soloB = NewGame("solo-b", 7, 5000);
    const Played aloneA = Alone(soloA), aloneB = Alone(soloB);
    const auto [togetherA, togetherB] = Together(a, b);
    ExpectSame(togetherA, aloneA, "first game");
    ExpectSame(togetherB, aloneB, "second game");
    EXPECT_NE(togetherA.report, togetherB.report) << "the two games should have played differently";
    EXPECT_NE(togetherA.prefs, togetherB.prefs);
    EXPECT_NE(togetherA.nextDraws, togetherB.nextDraws);
}

TEST(TwoRuntimes, TheSameSeedTwiceInOneProcessPlaysTheSameGameTwice) {
    const Game a = NewGame("same-a", 5, 0), b = NewGame("same-b", 5, 0);
    const auto [one, two] = Together(a, b);
    EXPECT_FALSE(one.report.empty());
    EXPECT_EQ(FirstDifference(one.report, two.report), "");
    EXPECT_EQ(FirstDifference(one.analytics, two.analytics), "");
    EXPECT_EQ(one.prefs, two.prefs);
    // Had they shared a journal or a random source, each would have seen the
    // other's changes and draws.
    EXPECT_GT(one.transformStamps, 0u);
    EXPECT_EQ(one.transformStamps, two.transformStamps);
    EXPECT_EQ(one.nextDraws, two.nextDraws);
}

}  // namespace
}  // namespace stackshot::test
