#pragma once
// The autoplay over many seeds for a balance report: one headless process a
// seed and content directory, from a fresh preference store each, run in
// parallel; each run's per-level results read back from its JSON report and
// its table kept as the autoplay printed it.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace stackshot::app {

struct SeedRun {
    unsigned seed = 0;
    nlohmann::json results;  // the autoplay's per-run results (ResultsJson)
    std::string table;       // the autoplay's own table (FormatResults)
};

struct BalanceJob {
    std::string contentDir;
    std::vector<SeedRun> runs;  // by seed, filled by RunBalanceJobs
};

// Runs `levels` levels for every seed of from..to for each job, at most
// `parallel` processes at once, in `scratch` (a directory of its own). Throws
// std::runtime_error with one line when a run fails or its report is unreadable.
void RunBalanceJobs(const std::string& binary, std::vector<BalanceJob>& jobs, int levels, unsigned from, unsigned to,
                    int parallel, const std::string& scratch);

}  // namespace stackshot::app
