// The balance report, through the binary: a page with no outside reference
// whose charts hold one point per level and content, whose per-level table
// is the median over the seeds of what the autoplay itself reports, and
// whose seed tables are the autoplay's own output.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/support/Process.h"

namespace stackshot::test {
namespace {

// Used for the report and for the plain runs it is checked against, so that both cover the same
// levels.
constexpr int kLevels = 3;

// The matches point into `text` rather than copying it, so the string passed in must outlive the
// result; a temporary would leave them dangling.
std::vector<std::smatch> Matches(const std::string& text, const std::string& re) {
    const std::regex r(re);
    return {std::sregex_iterator(text.begin(), text.end(), r), std::sregex_iterator()};
}

// What a plain autoplay run of `seed` prints and reports, from a fresh store.
struct Autoplay {
    std::string table;
    // Stays null if the report has no summary line; looping over it then yields nothing, and the
    // count of figures per level fails instead.
    nlohmann::json results;
};
Autoplay RunAutoplay(const std::string& dir, unsigned seed, int levels = kLevels,
                     const std::string& content = STACKSHOT_CONTENT_DIR) {
    // The content's hash is part of the name because one test runs the same seed with two
    // contents; sharing a name would make the second run start from the first one's store.
    const std::string base = dir + "/own-" + std::to_string(seed) + "-" + std::to_string(std::hash<std::string>()(content));
    const auto r = RunProcess(
        STACKSHOT_BINARY, {"--headless", "--autoplay", "--levels", std::to_string(levels), "--seed", std::to_string(seed),
                           "--prefs", base + ".db", "--content", content, "--report", base + ".jsonl"});
    // Not an ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    Autoplay a;
    // Drops what is printed ahead of the table's heading. Without that heading, find gives npos
    // and substr throws, which fails the test.
    a.table = r.out.substr(r.out.find("level  result"));
    std::istringstream lines(ReadFile(base + ".jsonl"));
    for (std::string line; std::getline(lines, line);)
        if (line.find("\"summary\"") != std::string::npos) a.results = nlohmann::json::parse(line)["summary"]["autoplay"];
    return a;
}

// Undoes the page's HTML escaping, so that a table cut from it can be compared with the program's
// raw output.
std::string Unescape(std::string s) {
    // The ampersand comes last: "&amp;lt;" must end as the text "&lt;", but decoding "&amp;" first
    // would carry it on to "<".
    for (auto [from, to] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}})
        for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, std::string(from).size(), to);
    return s;
}

// The seed range includes both ends, so "1-4" is checked against four separate runs with seeds 1,
// 2, 3 and 4.
TEST(BalanceReport, FourSeedsMakeAPageOfTheAutoplaysOwnResults) {
    const std::string dir = MakeTempDir("balance");
    const auto r = RunProcess(STACKSHOT_BINARY, {"balance", "--levels", std::to_string(kLevels), "--seeds", "1-4", "--jobs",
                                                 "4", "--out", dir + "/report", "--content", STACKSHOT_CONTENT_DIR});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string page = ReadFile(dir + "/report/index.html");

    // Self-contained: nothing is fetched when it is viewed.
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("<link"), std::string::npos);
    EXPECT_EQ(page.find("src="), std::string::npos);
    EXPECT_EQ(page.find("url("), std::string::npos);

    // Six charts, each with one median point a level.
    const auto charts = Matches(page, R"re(<figure class="chart" data-measure="(\w+)">([\s\S]*?)</figure>)re");
    ASSERT_EQ(charts.size(), 6u);
    for (const auto& c : charts) {
        SCOPED_TRACE(c.str(1));
        const std::string chart = c.str(2);
        const auto points = Matches(chart, R"re(<circle class="median" data-level="(\d+)")re");
        // Fatal, because the loop below indexes the points.
        ASSERT_EQ(points.size(), static_cast<size_t>(kLevels));
        // Matches come in page order, so this also requires the points to be drawn from level 1
        // upwards.
        for (int i = 0; i < kLevels; ++i) EXPECT_EQ(points[i].str(1), std::to_string(i + 1));
        EXPECT_EQ(Matches(chart, R"re(class="whisker")re").size(), static_cast<size_t>(kLevels));
    }

    // Each seed's table is the autoplay's own, and the per-level table holds
    // the medians of the autoplay's own figures.
    std::vector<Autoplay> own;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        own.push_back(RunAutoplay(dir, seed));
        // [\s\S] is used because a dot does not match a line break, and the table spans several
        // lines.
        const auto pre = Matches(page, "<pre class=\"autoplay\" data-series=\"base\" data-seed=\"" + std::to_string(seed) +
                                           "\">([\\s\\S]*?)</pre>");
        ASSERT_EQ(pre.size(), 1u) << "seed " << seed;
        EXPECT_EQ(Unescape(pre[0].str(1)), own.back().table) << "seed " << seed;
    }
    for (int level = 1; level <= kLevels; ++level) {
        // One figure per seed for this level, gathered across the runs.
        std::vector<double> money;
        for (const Autoplay& a : own)
            for (const auto& result : a.results)
                if (result["level"] == level) money.push_back(result["moneyEarned"].get<double>());
        // A level absent from one run's results leaves three figures here, and the fixed indices
        // below need four.
        ASSERT_EQ(money.size(), 4u);
        std::sort(money.begin(), money.end());
        // With an even count the median is the mean of the middle two: 10, 20, 40 and 90 give 30,
        // while their plain mean is 40.
        const double median = (money[1] + money[2]) / 2;
        // The dot stops at a line break, so the row's start and its money cell have to share a
        // line.
        const auto cell = Matches(page, "<tr data-level=\"" + std::to_string(level) +
                                            "\">.*?<td data-measure=\"moneyEarned\" data-median=\"([-0-9.]+)\"");
        ASSERT_EQ(cell.size(), 1u);
        // Leaves room for a cell rounded to two decimals, such as 12.346 shown as 12.35.
        EXPECT_NEAR(std::stod(cell[0].str(1)), median, 0.005) << "level " << level;
    }
    // The tuning the content sets.
    EXPECT_NE(page.find("<td>IncomeUpgrade.increaseValue</td><td>2.5</td>"), std::string::npos);
}

TEST(BalanceReport, ASecondContentIsDrawnBesideTheFirst) {
    const std::string dir = MakeTempDir("balance-compare");
    const std::string other = dir + "/content";
    // Works on a copy, so the content the other tests read stays as it is.
    std::filesystem::copy(STACKSHOT_CONTENT_DIR, other, std::filesystem::copy_options::recursive);
    std::string income = ReadFile(other + "/upgrades/IncomeUpgrade.json");
    // 20 is the length of the text being replaced, the quoted key through 2.5. If the content no
    // longer holds that text, replace throws and the test fails here.
    income.replace(income.find("\"increaseValue\": 2.5"), 20, "\"increaseValue\": 25");
    test::WriteFile(other + "/upgrades/IncomeUpgrade.json", income);
    const auto r = RunProcess(STACKSHOT_BINARY, {"balance", "--levels", "2", "--seeds", "1-2", "--out", dir + "/report",
                                                 "--content", STACKSHOT_CONTENT_DIR, "--compare", other});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string page = ReadFile(dir + "/report/index.html");
    // One compared series in each of the six charts.
    EXPECT_EQ(Matches(page, R"re(<g class="series" data-series="compare">)re").size(), 6u);
    // One table for each of the two seeds.
    EXPECT_EQ(Matches(page, R"re(<pre class="autoplay" data-series="compare")re").size(), 2u);
    EXPECT_NE(page.find("<tr class=\"changed\"><td>IncomeUpgrade.increaseValue</td><td>2.5</td><td>25</td>"),
              std::string::npos);
    // The richer income shows in the money the second content's runs earned.
    const auto base = RunAutoplay(dir, 2, 2), compare = RunAutoplay(dir, 2, 2, other);
    // Shows that the changed value affects the outcome; if the tables were equal, the last check
    // could not tell which content the page had used.
    EXPECT_NE(base.table, compare.table);
    const auto pre = Matches(page, R"re(<pre class="autoplay" data-series="compare" data-seed="2">([\s\S]*?)</pre>)re");
    ASSERT_EQ(pre.size(), 1u);
    EXPECT_EQ(Unescape(pre[0].str(1)), compare.table);
}

TEST(BalanceReport, BadInputIsRefusedInOneLine) {
    const std::string dir = MakeTempDir("balance-bad");
    // A plain file, for the case that names it as the output directory.
    test::WriteFile(dir + "/file", "");
    const std::vector<std::vector<std::string>> cases = {
        {"balance", "--seeds", "5-1", "--out", dir + "/a"},
        {"balance", "--seeds", "1-x", "--out", dir + "/a"},
        {"balance", "--seeds", "1-2"},
        {"balance", "--seeds", "1-2", "--out", dir + "/file"},
        {"balance", "--seeds", "1-2", "--out", dir + "/a", "--compare", dir + "/none"},
        {"balance", "--seeds", "1-2", "--out", dir + "/a", "--jobs", "0"},
    };
    // Taken by value, since the shared arguments are appended to each case.
    for (auto args : cases) {
        args.insert(args.end(), {"--levels", "1", "--content", STACKSHOT_CONTENT_DIR});
        const auto r = RunProcess(STACKSHOT_BINARY, args);
        SCOPED_TRACE(args[2] + " " + args.back());
        EXPECT_NE(r.exitCode, 0);
        EXPECT_EQ(test::OwnErrorLines(r.err), 1) << r.err;
    }
    // Holds for the cases with a good output path too: a missing second content or a job count of
    // 0 is refused before the directory is made.
    EXPECT_FALSE(std::filesystem::exists(dir + "/a"));
}

}  // namespace
}  // namespace stackshot::test
