/*
 * Draws one level into a named file, or starts this same program once a level with the
 * single-level arguments and waits for the batch. A map takes three steps: the level is read, the
 * autoplay adds its path and shots, and the result becomes SVG text. Failures travel as exceptions
 * up to RunMap, which turns them into one message and exit status 1.
 */
#include "apps/stackshot/map/MapCommand.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "apps/stackshot/Options.h"
#include "apps/stackshot/jobs/ChildRuns.h"
#include "apps/stackshot/map/AutoplayTrace.h"
#include "apps/stackshot/map/LevelMap.h"
#include "apps/stackshot/map/MapSvg.h"

namespace stackshot::app {
namespace {
namespace fs = std::filesystem;

void Write(const std::string& path, const std::string& text) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) throw std::runtime_error("map: " + path + " is a directory");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << text;
    // Pushes the buffered text out now, so that a full disk shows in the test below and not in the
    // destructor, where it would pass unnoticed.
    if (out) out.flush();
    if (!out) throw std::runtime_error("map: cannot write " + path);
}

std::string Map(const Options& o, int level) {
    LevelMap map = ReadLevelMap(o.contentDir, level);
    TraceAutoplay(o, map);
    return MapSvg(map);
}
}  // namespace

int RunMap(const Options& o, const char* argv0) {
    try {
        // Levels count from 1, which leaves 0 to mean the form for all levels.
        if (o.mapLevel != 0) {
            if (fs::path(o.outPath).extension() != ".svg")
                throw std::runtime_error("map: --out must name a .svg file (the map is drawn as SVG), got " + o.outPath);
            Write(o.outPath, Map(o, o.mapLevel));
            std::printf("map: level %d in %s\n", o.mapLevel, o.outPath.c_str());
            return 0;
        }
        std::error_code ec;
        // The error code is not looked at: the directory test that follows decides.
        fs::create_directories(o.allDir, ec);
        if (!fs::is_directory(o.allDir, ec)) throw std::runtime_error("map: cannot make the directory " + o.allDir);
        // A level a process: each traces its level in a runtime of its own.
        const size_t levels = ProgressionScenes(o.contentDir).size();
        std::vector<ChildRun> runs;
        for (size_t n = 1; n <= levels; ++n) {
            // Named by number, never by the content's scene names.
            const std::string path = (fs::path(o.allDir) / ("Level" + std::to_string(n) + ".svg")).string();
            // A child knows only these arguments, so an option that should shape the maps has to
            // be passed on here.
            runs.push_back(
                {{"map", std::to_string(n), "--out", path, "--content", o.contentDir, "--seed", std::to_string(o.seed)},
                 "",
                 path + ".err"});
        }
        const std::string failure = RunChildren(OwnBinary(argv0), runs, o.jobs ? o.jobs : DefaultParallel());
        // Must come after RunChildren, whose message quotes the first line of such a file. `ec`
        // takes the error for files that were never made.
        for (const ChildRun& run : runs) fs::remove(run.errPath, ec);
        if (!failure.empty()) throw std::runtime_error("map: " + failure);
        std::printf("map: %zu levels in %s\n", levels, o.allDir.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stackshot: %s\n", e.what());
        return 1;
    }
}

}  // namespace stackshot::app
