/*
 * Turns the autoplay's finished runs into two reports from the same list of LevelResult: a
 * fixed-width text table and a JSON array. The table sums up repeated upgrades and rounds through
 * its print formats, while the JSON keeps every purchase in order and rounds to chosen steps.
 */
#include "apps/stackshot/autoplay/LevelResults.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace stackshot::app {
namespace {
// Nearest multiple of unit, halves going away from zero: 12.3456 with unit 0.01 is 1234.56 steps,
// rounds to 1235 and gives 12.35.
double Round(double v, double unit) { return std::round(v / unit) * unit; }

std::string Upgrades(const std::vector<std::string>& bought) {
    if (bought.empty()) return "-";
    // "FIRE RATE x4, INCOME x2": each track once, in the order first bought.
    std::vector<std::pair<std::string, int>> counts;
    // A linear search over a vector keeps the order of first purchase, which a sorted map would
    // lose.
    for (const std::string& name : bought) {
        auto it = std::find_if(counts.begin(), counts.end(), [&name](const auto& c) { return c.first == name; });
        if (it == counts.end()) counts.emplace_back(name, 1);
        else ++it->second;
    }
    std::string out;
    for (const auto& [name, n] : counts) {
        if (!out.empty()) out += ", ";
        out += name;
        if (n > 1) out += " x" + std::to_string(n);
    }
    return out;
}
}  // namespace

std::string FormatResults(const std::vector<LevelResult>& results) {
    std::string out = "level  result  seconds   money  tower  age  hexagons  gates  upgrades bought before the run\n";
    char line[256];
    for (const LevelResult& r : results) {
        // The widths repeat those of the header's columns, so a changed width has to change in
        // both places.
        std::snprintf(line, sizeof line, "%5d  %-6s  %7.1f  %6.0f  %5d  %3d  %8d  %5d  %s\n", r.level,
                      r.won ? "won" : "lost", r.seconds, r.moneyEarned, r.towerSize, r.topAge, r.hexagonsDestroyed,
                      r.gatesPassed, Upgrades(r.upgradesBought).c_str());
        out += line;
    }
    return out;
}

nlohmann::ordered_json ResultsJson(const std::vector<LevelResult>& results) {
    // Made an array explicitly, so that no results give [] and not null.
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const LevelResult& r : results)
        all.push_back({{"level", r.level},
                       {"scene", r.scene},
                       {"result", r.won ? "won" : "lost"},
                       {"seconds", Round(r.seconds, 0.001)},
                       {"moneyEarned", Round(r.moneyEarned, 0.01)},
                       {"towerSize", r.towerSize},
                       {"topAge", r.topAge},
                       {"hexagonsDestroyed", r.hexagonsDestroyed},
                       {"gatesPassed", r.gatesPassed},
                       {"capacityFromAmphorae", Round(r.capacityFromAmphorae, 0.0001)},
                       {"stickmenPaidOut", r.stickmenPaidOut},
                       {"upgradesBought", r.upgradesBought}});
    return all;
}

}  // namespace stackshot::app
