/*
 * Starts a child process for each pair of content directory and seed, then reads back the files
 * those processes leave in the scratch directory. The starting pass and the reading pass build the
 * same base path from job index and seed, which is how a run finds its own report and output
 * again. No file is read until RunChildren has returned without a failure.
 */
#include "apps/stackshot/balance/BalanceRuns.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "apps/stackshot/jobs/ChildRuns.h"

namespace stackshot::app {
namespace {
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

void RunBalanceJobs(const std::string& binary, std::vector<BalanceJob>& jobs, int levels, unsigned from, unsigned to,
                    int parallel, const std::string& scratch) {
    std::vector<ChildRun> children;
    for (size_t j = 0; j < jobs.size(); ++j) {
        jobs[j].runs.clear();
        // Needs `from` at or below `to`; otherwise the seed would climb and wrap round through
        // zero before it met `to`.
        for (unsigned seed = from;; ++seed) {
            const std::string base = scratch + "/" + std::to_string(j) + "-" + std::to_string(seed);
            children.push_back(
                {{"--headless", "--autoplay", "--levels", std::to_string(levels), "--seed", std::to_string(seed), "--prefs",
                  base + ".db", "--content", jobs[j].contentDir, "--report", base + ".jsonl"},
                 base + ".out",
                 base + ".err"});
            jobs[j].runs.push_back({seed, {}, {}});
            if (seed == to) break;  // `to` may be the largest seed
        }
    }
    if (const std::string failure = RunChildren(binary, children, parallel); !failure.empty())
        throw std::runtime_error("balance: " + failure);

    for (size_t j = 0; j < jobs.size(); ++j) {
        for (SeedRun& run : jobs[j].runs) {
            const std::string base = scratch + "/" + std::to_string(j) + "-" + std::to_string(run.seed);
            std::istringstream report(Read(base + ".jsonl"));
            for (std::string line; std::getline(report, line);) {
                // A plain text search keeps the parser off the other lines. The parse is told not
                // to throw, so a broken line gives a discarded value that is_object() turns down.
                if (line.find("\"summary\"") == std::string::npos) continue;
                const auto j2 = nlohmann::json::parse(line, nullptr, false);
                if (j2.is_object() && j2.contains("summary") && j2["summary"].contains("autoplay"))
                    run.results = j2["summary"]["autoplay"];
            }
            // `results` starts as JSON null, so this one test catches a missing file, a report
            // without a summary and a summary of the wrong type.
            if (!run.results.is_array())
                throw std::runtime_error("balance: the run of seed " + std::to_string(run.seed) + " left no results in " +
                                         base + ".jsonl");
            // The table closes the run's output, after the summary.
            const std::string out = Read(base + ".out");
            const auto at = out.find("level  result");
            run.table = at == std::string::npos ? "" : out.substr(at);
        }
    }
}

}  // namespace stackshot::app
