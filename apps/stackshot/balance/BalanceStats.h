#pragma once
// What a balance report says about each level over the seeds: for every
// measure the median and the spread (lowest, quartiles, highest), and how many
// seeds won it. A seed that played a level more than once (a lost run is
// retried) counts with its last run of it.
#include <string>
#include <vector>

#include "apps/stackshot/balance/BalanceRuns.h"

namespace stackshot::app {

struct Spread {
    double min = 0, p25 = 0, median = 0, p75 = 0, max = 0;
};
// Quartiles by linear interpolation between the sorted values; all zero for none.
Spread SpreadOf(std::vector<double> values);

struct Measure {
    const char* key;    // in the autoplay's results; "upgradesBought" counts its list
    const char* title;  // for a person
    const char* unit;
};
// Money earned, tower size, top age, run time, gates taken, upgrades bought.
const std::vector<Measure>& BalanceMeasures();

struct LevelStats {
    int level = 0;
    int seeds = 0;  // seeds that played it
    int won = 0;
    int runs = 0;                  // runs of it, retries included
    std::vector<Spread> measures;  // in the order of BalanceMeasures()
};

std::vector<LevelStats> LevelStatsOf(const std::vector<SeedRun>& runs);

}  // namespace stackshot::app
