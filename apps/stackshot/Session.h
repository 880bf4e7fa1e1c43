#pragma once
// One process's game: the runtime, the preference store, the content and the
// scenes, set up the same way for the window and for headless play.
#include <memory>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace stackshot::app {

struct Options;

// Every random source of the current runtime starts from `seed`, so a run on the
// deterministic clock repeats.
void SeedGame(unsigned seed);

// Its calls work in its own runtime, whichever is current.
class Session {
public:
    // Throws engine::AssetError / engine::PrefsError with a one-line reason.
    // Without a store of its own, the preferences live in the SQLite file of
    // --prefs (or the default one).
    explicit Session(const Options& options, std::unique_ptr<engine::PrefsStore> store = nullptr);
    ~Session();

    engine::Runtime& runtime() { return runtime_; }
    // The drawing surface is `width` x `height` pixels: the game's screen is the
    // part FitGameViewport gives it, its safe area that less the --safe-area insets.
    void SetSurface(int width, int height);
    // Starts the application in the main scene.
    void Start();
    // `status`, or 1 after saying on stderr that a write to the preference file
    // failed (the progress since was not stored, so the run did not succeed) or
    // that the analytics log stopped short.
    int ExitStatus(int status);

private:
    engine::Runtime runtime_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    struct {
        int top, bottom, left, right;
    } insets_;  // pixels a notch covers
};

}  // namespace stackshot::app
