// The real game's step, headless: the autoplay plays the shipped content on a
// fresh progress file (seed 1, as `stackshot --headless --autoplay` does) and
// the wall time of every `Runtime::Step` while a level runs is kept, grouped by
// the size of the tower at that moment. Nothing is drawn, so this measures the
// game and the engine only, not the renderer or the autopilot.
//
// Two cache states, sampled in the same run so that both see the same machine:
//   warm  the step right after the one before, as a headless run plays;
//   cold  every kColdEvery-th frame of the measured levels, a buffer larger than
//         the last-level cache is written through first, as drawing a frame in
//         the window evicts the game's data between two steps.
// A warm sample is never the step right after a cold one.
//
// It plays `--rounds` rounds (3) of `--levels` levels (10), each in a fresh
// runtime with a fresh progress file (in a child process), and prints for each tower size the median
// of the round medians with the smallest and largest of them. `--quick` plays two
// levels once, without figures (CTest keeps it running).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "apps/stackshot/Options.h"
#include "apps/stackshot/Session.h"
#include "apps/stackshot/autoplay/Autopilot.h"
#include "engine/input/Input.h"
#include "game/core/EventManager.h"
#include "game/core/GameWatch.h"
#include "game/stickmen/StickmanManager.h"
#include "tests/support/AllocationCounter.h"

namespace stackshot::test {
namespace {
using namespace stackshot;
using Clock = std::chrono::steady_clock;

constexpr int kColdEvery = 16;
constexpr size_t kEvictBytes = size_t{48} << 20;  // above this machine's 32 MiB last-level cache

struct Samples {
    std::vector<double> warm, cold;   // microseconds
    std::vector<double> allocations;  // heap allocations of each measured step
};
using ByTower = std::map<int, Samples>;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// One measured step, kept out of line so that a profiler can take these steps
// alone: valgrind --tool=callgrind --toggle-collect='*MeasuredStep*'.
[[gnu::noinline]] long MeasuredStep(engine::Runtime& rt, float dt) {
    test::AllocationScope counted;
    rt.Step(dt);
    return counted.count();
}

// Writes through `buffer` line by line, so the next step starts with a cold cache.
void Evict(std::vector<unsigned char>& buffer) {
    for (size_t i = 0; i < buffer.size(); i += 64) buffer[i] = static_cast<unsigned char>(buffer[i] + 1);
}

ByTower PlayRound(const char* argv0, int levels, int firstMeasured, std::vector<unsigned char>& evict) {
    const auto dir = std::filesystem::temp_directory_path() / ("stackshot-stepbench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ByTower out;
    {
        app::Options o;
        o.mode = app::Options::Mode::Headless;
        o.prefsPath = (dir / "prefs.db").string();
        o.contentDir = app::DefaultContentDir(argv0);
        app::Session session(o);
        engine::Runtime& rt = session.runtime();
        app::SeedGame(1);
        app::Autopilot pilot(rt.Service<engine::Input>(), levels, 1);
        bool running = false;
        int level = 0;
        const GameWatch::Handle raises = rt.Service<GameWatch>().WatchRaises([&](GameEventType type) {
            pilot.OnEvent(type);
            if (type == GameEventType::GameStart) {
                running = true;
                ++level;
            }
            if (type == GameEventType::GameWon || type == GameEventType::GameLost || type == GameEventType::GameEnd)
                running = false;
        });
        session.Start();
        const float dt = 1.0f / 60;
        long frame = 0;
        bool lastCold = false;
        for (long guard = 0; !pilot.Done() && guard < 60L * 300 * levels; ++guard) {
            pilot.BeforeFrame(dt);
            const bool measured = running && level >= firstMeasured;
            const bool cold = measured && ++frame % kColdEvery == 0;
            const int tower =
                StickmanManager::Instance() ? static_cast<int>(StickmanManager::Instance()->Stickmen().size()) : 0;
            if (cold) Evict(evict);
            long allocations = 0;
            const auto t0 = Clock::now();
            if (measured) {
                allocations = MeasuredStep(rt, dt);
            } else {
                rt.Step(dt);
            }
            const auto t1 = Clock::now();
            const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
            if (measured && running) {
                out[tower].allocations.push_back(static_cast<double>(allocations));
                if (cold) out[tower].cold.push_back(us);
                else if (!lastCold) out[tower].warm.push_back(us);
            }
            lastCold = cold;
        }
        if (!pilot.Done()) throw std::runtime_error("the autoplay did not finish its levels");
    }
    std::filesystem::remove_all(dir);
    return out;
}

// The game keeps process-wide state (the asset database, its singletons), so each
// round plays in a child process of its own and sends its samples back through a pipe.
bool WriteAll(int fd, const void* data, size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n) {
        const ssize_t w = ::write(fd, p, n);
        if (w <= 0) return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool ReadAll(int fd, void* data, size_t n) {
    char* p = static_cast<char*>(data);
    while (n) {
        const ssize_t r = ::read(fd, p, n);
        if (r <= 0) return false;
        p += r;
        n -= static_cast<size_t>(r);
    }
    return true;
}

bool WriteSamples(int fd, const std::vector<double>& v) {
    const uint64_t n = v.size();
    return WriteAll(fd, &n, sizeof n) && WriteAll(fd, v.data(), n * sizeof(double));
}

bool ReadSamples(int fd, std::vector<double>& v) {
    uint64_t n = 0;
    if (!ReadAll(fd, &n, sizeof n)) return false;
    v.resize(n);
    return ReadAll(fd, v.data(), n * sizeof(double));
}

ByTower PlayRoundApart(const char* argv0, int levels, int firstMeasured, std::vector<unsigned char>& evict) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("no child process");
    if (child == 0) {
        ::close(fds[0]);
        int status = 0;
        try {
            const ByTower round = PlayRound(argv0, levels, firstMeasured, evict);
            for (const auto& [tower, s] : round) {
                const int64_t t = tower;
                if (!WriteAll(fds[1], &t, sizeof t) || !WriteSamples(fds[1], s.warm) || !WriteSamples(fds[1], s.cold) ||
                    !WriteSamples(fds[1], s.allocations))
                    status = 1;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "game_step_bench: %s\n", e.what());
            status = 1;
        }
        ::close(fds[1]);
        std::fflush(nullptr);
        ::_exit(status);
    }
    ::close(fds[1]);
    ByTower out;
    for (int64_t tower = 0; ReadAll(fds[0], &tower, sizeof tower);) {
        Samples& s = out[static_cast<int>(tower)];
        if (!ReadSamples(fds[0], s.warm) || !ReadSamples(fds[0], s.cold) || !ReadSamples(fds[0], s.allocations)) break;
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("a round failed");
    return out;
}

struct Spread {
    double median, min, max;
};

Spread Of(std::vector<double> roundMedians) {
    std::sort(roundMedians.begin(), roundMedians.end());
    return {roundMedians[roundMedians.size() / 2], roundMedians.front(), roundMedians.back()};
}

}  // namespace
}  // namespace stackshot::test

int main(int argc, char** argv) {
    using namespace stackshot::test;
    bool quick = false;
    int rounds = 3, levels = 10, firstMeasured = 6;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--quick") quick = true;
        else if (a == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--levels" && i + 1 < argc) levels = std::max(1, std::atoi(argv[++i]));
    }
    if (quick) {
        rounds = 1;
        levels = 2;
        firstMeasured = 1;
    }
    firstMeasured = std::min(firstMeasured, levels);
    std::vector<unsigned char> evict(quick ? 1 << 20 : kEvictBytes, 0);
    std::map<int, std::vector<double>> warm, cold;
    std::map<int, size_t> warmCount, coldCount;
    struct Allocations {
        double sum = 0, max = 0;
        size_t frames = 0, allocating = 0;
    };
    std::map<int, Allocations> allocations;
    try {
        for (int r = 0; r < rounds; ++r) {
            for (auto& [tower, s] : PlayRoundApart(argv[0], levels, firstMeasured, evict)) {
                if (!s.warm.empty()) warm[tower].push_back(Median(s.warm)), warmCount[tower] += s.warm.size();
                if (!s.cold.empty()) cold[tower].push_back(Median(s.cold)), coldCount[tower] += s.cold.size();
                Allocations& a = allocations[tower];
                for (double n : s.allocations) {
                    a.sum += n;
                    a.max = std::max(a.max, n);
                    ++a.frames;
                    a.allocating += n > 0;
                }
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game_step_bench: %s\n", e.what());
        return 1;
    }
    if (warm.empty()) {
        std::fprintf(stderr, "game_step_bench: no level was measured\n");
        return 1;
    }
    if (quick) {
        std::printf("quick run: %zu tower sizes measured\n", warm.size());
        return 0;
    }
    std::printf("Runtime::Step of the real game, levels %d-%d, %d rounds: median of the round medians (min .. max)\n",
                firstMeasured, levels, rounds);
    std::printf(
        "tower  warm us                 frames   cold us                 frames   heap allocations "
        "per step: mean, max, steps with any\n");
    for (auto& [tower, w] : warm) {
        const Spread ws = Of(w);
        std::printf("%5d  %6.1f (%6.1f .. %6.1f) %7zu", tower, ws.median, ws.min, ws.max, warmCount[tower]);
        if (cold.count(tower)) {
            const Spread cs = Of(cold[tower]);
            std::printf("   %6.1f (%6.1f .. %6.1f) %7zu", cs.median, cs.min, cs.max, coldCount[tower]);
        } else {
            std::printf("   %31s", "");
        }
        const Allocations& a = allocations[tower];
        std::printf("   %6.2f %5.0f %6zu", a.frames ? a.sum / static_cast<double>(a.frames) : 0.0, a.max, a.allocating);
        std::printf("\n");
    }
    return 0;
}
