// How often play reaches the preference store: the autoplay plays the shipped
// levels on a fresh SQLite file through a counting store, and this prints the
// store's calls per frame of the runs (from each start to its win or loss). A
// steady frame makes none; a frame that stores a change (money picked up, a
// gate's money) makes a write, which the SQLite store commits at once.
//   build-release/bench/store_calls [--levels N] [--quick]
// --quick plays one level and fails when a running frame read the store or
// wrote a value it held (what CTest runs).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "apps/stackshot/Options.h"
#include "apps/stackshot/Session.h"
#include "apps/stackshot/autoplay/Autopilot.h"
#include "engine/input/Input.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/core/GameWatch.h"
#include "tests/support/CountingPrefsStore.h"

namespace stackshot::test {
namespace {
using namespace stackshot;

// Hands every call on to a counting store the caller keeps (the session owns its store).
class Borrowed final : public engine::PrefsStore {
public:
    explicit Borrowed(test::CountingPrefsStore& s) : s_(s) {}
    bool HasKey(const std::string& key) override { return s_.HasKey(key); }
    std::vector<Entry> Entries() override { return s_.Entries(); }

protected:
    std::optional<engine::PrefsValue> Read(const std::string& key) override { return ReadFrom(s_, key); }
    void Write(const std::string& key, ValueView value) override { WriteTo(s_, key, value); }
    void Erase(const std::string& key) override { s_.DeleteKey(key); }
    void EraseAll() override { s_.DeleteAll(); }
    void OnGroupBegin() override { s_.BeginGroup(); }
    void OnGroupEnd() override { s_.EndGroup(); }

private:
    test::CountingPrefsStore& s_;
};
}  // namespace
}  // namespace stackshot::test

int main(int argc, char** argv) {
    using namespace stackshot::test;
    int levels = 10;
    bool quick = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--quick") quick = true;
        else if (a == "--levels" && i + 1 < argc) levels = std::max(1, std::atoi(argv[++i]));
    }
    if (quick) levels = 1;
    const auto dir = std::filesystem::temp_directory_path() / ("stackshot-store-calls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    long frames = 0, framesWithReads = 0, framesWithWrites = 0, maxReads = 0, maxWrites = 0;
    stackshot::test::CountingPrefsStore::Counts run;
    {
        engine::SqlitePrefsStore file(dir / "prefs.db");
        stackshot::test::CountingPrefsStore counting(file);
        app::Options o;
        o.mode = app::Options::Mode::Headless;
        o.contentDir = app::DefaultContentDir(argv[0]);
        app::Session session(o, std::make_unique<Borrowed>(counting));
        engine::Runtime& rt = session.runtime();
        app::SeedGame(1);
        app::Autopilot pilot(rt.Service<engine::Input>(), levels, 1);
        bool running = false;
        const GameWatch::Handle raises = rt.Service<GameWatch>().WatchRaises([&](GameEventType type) {
            pilot.OnEvent(type);
            if (type == GameEventType::GameStart) running = true;
            if (type == GameEventType::GameWon || type == GameEventType::GameLost) running = false;
        });
        session.Start();
        const float dt = 1.0f / 60;
        for (long guard = 0; !pilot.Done() && guard < 60L * 300 * levels; ++guard) {
            pilot.BeforeFrame(dt);
            const auto before = counting.counts();
            const bool wasRunning = running;
            rt.Step(dt);
            if (!wasRunning || !running) continue;  // a start or an end is no steady frame
            const auto& now = counting.counts();
            const long reads = now.reads - before.reads, writes = now.writes - before.writes;
            ++frames;
            run.reads += static_cast<int>(reads);
            run.writes += static_cast<int>(writes);
            run.changes += now.changes - before.changes;
            framesWithReads += reads > 0;
            framesWithWrites += writes > 0;
            maxReads = std::max(maxReads, reads);
            maxWrites = std::max(maxWrites, writes);
        }
    }
    std::filesystem::remove_all(dir);
    std::printf(
        "store calls in the running frames of %d levels (%ld frames): reads %d in %ld frames (max %ld a frame); "
        "writes %d in %ld frames (max %ld a frame), %d of them changes; %ld frames without any call\n",
        levels, frames, run.reads, framesWithReads, maxReads, run.writes, framesWithWrites, maxWrites, run.changes,
        frames - std::max(framesWithReads, framesWithWrites));
    if (frames == 0 || run.reads > 0 || run.writes != run.changes) {
        std::fprintf(stderr, "FAIL: running frames read the store or wrote what it held\n");
        return 1;
    }
    return 0;
}
