#pragma once
// One line per level the autoplay played: for a person (a table) and for the
// JSON report.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace stackshot::app {

struct LevelResult {
    int level = 0;      // as the game shows it
    std::string scene;  // "Level3"
    bool won = false;
    double seconds = 0;     // from the press to the end of the run
    float moneyEarned = 0;  // currency gained from the press to leaving the panel
    int towerSize = 0;      // at the end of the run
    int topAge = 0;
    int hexagonsDestroyed = 0;
    int gatesPassed = 0;
    float capacityFromAmphorae = 0;
    int stickmenPaidOut = 0;
    std::vector<std::string> upgradesBought;  // in the menu before the run
};

std::string FormatResults(const std::vector<LevelResult>& results);
nlohmann::ordered_json ResultsJson(const std::vector<LevelResult>& results);

}  // namespace stackshot::app
