/*
 * Keeps a pool of child processes filled up to a limit: RunChildren forks while there is room,
 * blocks in waitpid until a child ends, and repeats. The map from process id to index in the run
 * list is its record of what is still live. The first failure is kept as text, stops further
 * starts and is returned once that map is empty; later failures do not replace it.
 */
#include "apps/stackshot/jobs/ChildRuns.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fstream>
#include <map>
#include <thread>

namespace stackshot::app {
namespace {
// O_CLOEXEC keeps these descriptors from leaking through exec into the children; the copies that
// dup2 makes on 1 and 2 do not carry the flag and stay open.
int OpenFor(const std::string& path) {
    if (path.empty()) return open("/dev/null", O_WRONLY | O_CLOEXEC);
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

std::string FirstLine(const std::string& path) {
    if (path.empty()) return "";
    std::ifstream in(path);
    std::string line;
    // The engine's own start-up line is not the reason.
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '[') return line;
    return "";
}

std::string Describe(const ChildRun& run) {
    std::string s;
    for (const std::string& a : run.args) s += (s.empty() ? "" : " ") + a;
    return s;
}
}  // namespace

std::string OwnBinary(const char* argv0) {
    char buf[PATH_MAX];
    // readlink writes no terminating zero, so the string's length has to come from `n`.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) return std::string(buf, static_cast<size_t>(n));
    return argv0 ? argv0 : "stackshot";
}

int DefaultParallel() {
    const unsigned n = std::thread::hardware_concurrency();
    // The library returns 0 when it cannot tell the number of cores.
    return n == 0 ? 1 : static_cast<int>(n);
}

std::string RunChildren(const std::string& binary, const std::vector<ChildRun>& runs, int parallel) {
    std::map<pid_t, size_t> running;
    std::string failure;
    size_t next = 0;
    auto reap = [&] {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) {
            // An interrupted wait changes nothing; the outer loop simply calls again. On other
            // errors the map is cleared, as the loop cannot end while it holds entries.
            if (errno == EINTR) return;
            failure = failure.empty() ? "waiting for a run failed" : failure;
            running.clear();
            return;
        }
        auto it = running.find(pid);
        if (it == running.end()) return;  // not one of ours
        const ChildRun& run = runs[it->second];
        // `run` refers to the caller's list, not to the map entry, so it stays valid after the
        // erase.
        running.erase(it);
        const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!ok && failure.empty()) {
            const std::string how = WIFEXITED(status) ? "exited " + std::to_string(WEXITSTATUS(status))
                                                      : "was stopped by signal " + std::to_string(WTERMSIG(status));
            const std::string why = FirstLine(run.errPath);
            failure = "the run \"" + Describe(run) + "\" " + how + (why.empty() ? "" : ": " + why);
        }
    };
    while (next < runs.size() || !running.empty()) {
        // After a failure no more runs start; those running are waited for.
        while (failure.empty() && next < runs.size() && static_cast<int>(running.size()) < std::max(1, parallel)) {
            const ChildRun& run = runs[next];
            // Everything the child needs is made before the fork.
            std::vector<char*> argv;
            // The pointers lead into `binary` and `run.args`, which outlive the call; execv needs
            // the closing null.
            argv.push_back(const_cast<char*>(binary.c_str()));
            for (const std::string& a : run.args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            const int out = OpenFor(run.outPath), err = OpenFor(run.errPath);
            if (out < 0 || err < 0) {
                failure = "cannot write " + (out < 0 ? run.outPath : run.errPath);
                if (out >= 0) close(out);
                if (err >= 0) close(err);
                break;
            }
            const pid_t pid = fork();
            if (pid == 0) {
                dup2(out, 1);
                dup2(err, 2);
                execv(binary.c_str(), argv.data());
                // Reached only when execv fails. _exit leaves the parent's copied stdio buffers
                // and exit handlers alone, and reap sees 127 as an ordinary failed exit.
                _exit(127);
            }
            close(out);
            close(err);
            if (pid < 0) {
                failure = "cannot start a run";
                break;
            }
            running.emplace(pid, next++);
        }
        // After a failure `next` may still be short of the end, which would keep the outer loop
        // going with nothing to wait for.
        if (running.empty()) break;
        reap();
    }
    return failure;
}

}  // namespace stackshot::app
