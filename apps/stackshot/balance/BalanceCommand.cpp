/*
 * Carries a balance report from the options to the written page. It checks and hashes the content
 * directories and makes the output directory first, so a bad path fails before the long runs
 * start. RunBalanceJobs then works on the job list, which goes to BalancePage together with the
 * run's details. A standard exception thrown on the way ends in one line on standard error and
 * status 1.
 */
#include "apps/stackshot/balance/BalanceCommand.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "apps/stackshot/Options.h"
#include "apps/stackshot/balance/BalancePage.h"
#include "apps/stackshot/balance/BalanceRuns.h"
#include "apps/stackshot/jobs/ChildRuns.h"
#include "apps/stackshot/replay/BuildVersion.h"
#include "apps/stackshot/replay/ContentHash.h"

namespace stackshot::app {
namespace {
namespace fs = std::filesystem;

// A directory of its own under the system's temporary directory, removed with it.
class Scratch {
public:
    // An unset or empty TMPDIR falls back to /tmp. mkdtemp replaces the X's in place, so it needs
    // the writable buffer, and path_ is taken afterwards.
    Scratch() {
        const char* base = std::getenv("TMPDIR");
        std::string templ = std::string(base && *base ? base : "/tmp") + "/stackshot-balance-XXXXXX";
        if (!mkdtemp(templ.data())) throw std::runtime_error("balance: cannot make a scratch directory");
        path_ = templ;
    }
    // The error_code form keeps a failed removal from throwing out of the destructor.
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
}  // namespace

int RunBalance(const Options& o, const char* argv0) {
    try {
        std::error_code ec;
        std::vector<BalanceJob> jobs{{o.contentDir, {}}};
        if (!o.compareDir.empty()) {
            if (!fs::is_directory(o.compareDir, ec))
                throw std::runtime_error("balance: --compare " + o.compareDir + " is not a content directory");
            jobs.push_back({o.compareDir, {}});
        }
        BalancePageInfo info;
        for (const BalanceJob& j : jobs) info.contentHashes.push_back(ContentHash(j.contentDir));
        fs::create_directories(o.outPath, ec);
        if (!fs::is_directory(o.outPath, ec)) throw std::runtime_error("balance: cannot make the directory " + o.outPath);
        const fs::path page = fs::path(o.outPath) / "index.html";

        info.levels = o.levels;
        info.seedFrom = o.seedFrom;
        info.seedTo = o.seedTo;
        info.build = BuildVersion();
        // Zero jobs means the default number of processes.
        info.parallel = o.jobs ? o.jobs : DefaultParallel();
        const auto start = std::chrono::steady_clock::now();
        {
            // The block ends the scratch directory's life before the page is built, which needs
            // only the jobs and their content directories; its removal counts towards the wall
            // time.
            Scratch scratch;
            RunBalanceJobs(OwnBinary(argv0), jobs, o.levels, o.seedFrom, o.seedTo, info.parallel, scratch.path());
        }
        info.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        std::ofstream out(page, std::ios::binary | std::ios::trunc);
        if (out) out << BalancePage(jobs, info);
        // Buffered output may fail only when flushed, so the check that decides on success comes
        // after this.
        if (out) out.flush();
        if (!out) throw std::runtime_error("balance: cannot write " + page.string());
        std::printf("balance: %u seeds x %d levels%s in %.2f s of wall time (%d processes at most): %s\n",
                    o.seedTo - o.seedFrom + 1, o.levels, jobs.size() > 1 ? " x 2 contents" : "", info.wallSeconds,
                    info.parallel, page.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stackshot: %s\n", e.what());
        return 1;
    }
}

}  // namespace stackshot::app
