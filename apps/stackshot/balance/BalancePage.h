#pragma once
// The balance report as one self-contained HTML page (no script, no style or
// picture from elsewhere): a chart a measure (inline SVG: each level's median
// as a point, the quartiles as a band, lowest to highest as a whisker; a
// second content beside the first), the per-level table, the tuning values
// the content sets, and each seed's autoplay table as the autoplay printed it.
#include <string>
#include <vector>

#include "apps/stackshot/balance/BalanceRuns.h"

namespace stackshot::app {

struct BalancePageInfo {
    int levels = 0;
    unsigned seedFrom = 0, seedTo = 0;
    std::string build;
    double wallSeconds = 0;
    int parallel = 0;
    std::vector<std::string> contentHashes;  // one a job
};

std::string BalancePage(const std::vector<BalanceJob>& jobs, const BalancePageInfo& info);

}  // namespace stackshot::app
