/*
 * Turns the seeds' raw results into one record a level. LevelStatsOf groups the results by level
 * and seed, then collects each measure's value over the seeds and hands the list to SpreadOf. The
 * grouping holds pointers into the caller's runs, not copies, and its ordered maps make the levels
 * come out ascending.
 */
#include "apps/stackshot/balance/BalanceStats.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace stackshot::app {
namespace {
// Needs a sorted list with at least one value, since size() - 1 would wrap on an empty one. For
// 10, 20, 30, 40 and q 0.25, `at` is 0.75 and the result 10 + 10 * 0.75 = 17.5. At q 1 `hi` is
// held at the last index.
double Quantile(const std::vector<double>& sorted, double q) {
    const double at = q * static_cast<double>(sorted.size() - 1);
    const size_t lo = static_cast<size_t>(std::floor(at));
    const size_t hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (at - static_cast<double>(lo));
}

// A missing key or a value of another type counts as 0 and still takes part in the spread.
double Value(const nlohmann::json& result, const Measure& m) {
    const auto& v = result.contains(m.key) ? result[m.key] : nlohmann::json();
    if (v.is_array()) return static_cast<double>(v.size());
    return v.is_number() ? v.get<double>() : 0;
}
}  // namespace

Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    return {values.front(), Quantile(values, 0.25), Quantile(values, 0.5), Quantile(values, 0.75), values.back()};
}

const std::vector<Measure>& BalanceMeasures() {
    static const std::vector<Measure> measures = {
        {"moneyEarned", "Money earned", "$"},
        {"towerSize", "Tower size", "stickmen"},
        {"topAge", "Top age", "age"},
        {"seconds", "Run time", "s"},
        {"gatesPassed", "Gates taken", "gates"},
        {"upgradesBought", "Upgrades bought", "upgrades"},
    };
    return measures;
}

std::vector<LevelStats> LevelStatsOf(const std::vector<SeedRun>& runs) {
    // level -> seed -> its last run of the level
    std::map<int, std::map<unsigned, const nlohmann::json*>> last;
    std::map<int, int> tries;
    for (const SeedRun& run : runs) {
        for (const auto& result : run.results) {
            const int level = result.value("level", 0);
            // A later result of the same seed replaces the earlier one, so the order within
            // `results` matters. A seed that loses once and then wins adds one to `seeds` but two
            // to `runs`.
            last[level][run.seed] = &result;
            ++tries[level];
        }
    }
    std::vector<LevelStats> out;
    for (const auto& [level, bySeed] : last) {
        LevelStats s;
        s.level = level;
        s.seeds = static_cast<int>(bySeed.size());
        s.runs = tries[level];
        for (const auto& [seed, result] : bySeed) s.won += result->value("result", "") == "won";
        for (const Measure& m : BalanceMeasures()) {
            std::vector<double> values;
            for (const auto& [seed, result] : bySeed) values.push_back(Value(*result, m));
            s.measures.push_back(SpreadOf(std::move(values)));
        }
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace stackshot::app
