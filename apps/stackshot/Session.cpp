#include "apps/stackshot/Session.h"

#include <algorithm>

#include <cstdio>

#include "apps/stackshot/Options.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "game/boot/Boot.h"
#include "game/feedback/PlaySound.h"
#include "game/wiring/FrameworkRandom.h"
#include "game/net/HttpService.h"
#include "game/levels/LevelLoader.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/KestunReporter.h"
#include "game/services/LogController.h"
#include "game/core/Random.h"
#include "engine/input/GameViewport.h"

namespace stackshot::app {

void SeedGame(unsigned seed) {
    Random::Seed(seed);
    framework::SeedRandom(seed);
    PlaySound::SeedPicks(seed);
}

Session::Session(const Options& o, std::unique_ptr<engine::PrefsStore> store)
    : prefs_(std::move(store)), insets_{o.safeInsets.top, o.safeInsets.bottom, o.safeInsets.left, o.safeInsets.right} {
    SetSurface(o.width, o.height);
    if (!prefs_) prefs_ = std::make_unique<engine::SqlitePrefsStore>(o.prefsPath.empty() ? DefaultPrefsPath() : o.prefsPath);
    engine::Prefs::Install(prefs_.get());
    if (!o.analyticsLog.empty()) KestunReporter::SetLogPath(o.analyticsLog);
    if (!o.analyticsUrl.empty()) {
        KestunReporter::SetCollectorUrl(o.analyticsUrl);
        // The game's own log is quiet once it runs: a failed post is said here.
        runtime_.Service<framework::HttpService>().SetProblemLog([](std::string_view line) {
            std::fprintf(stderr, "stackshot: %.*s\n", static_cast<int>(line.size()), line.data());
        });
    }
    auto& db = engine::AssetDatabase::Main();
    RegisterAssetTypes(db);
    LoadContent(db, o.contentDir);
    InstallScenes(runtime_, db);
    runtime_.Service<engine::Input>();
}

void Session::SetSurface(int width, int height) {
    // The game's screen: the whole surface, or its middle when the surface is
    // wider than a portrait game; a notch's insets shrink the safe area inside it.
    engine::Runtime::CurrentScope use(&runtime_);
    const engine::GameViewport viewport = engine::FitGameViewport(width, height);
    engine::Screen::SetSize(viewport.width, viewport.height);
    const auto [top, bottom, left, right] = insets_;
    if (!top && !bottom && !left && !right) return;
    const float w = static_cast<float>(std::max(0, viewport.width - left - right));
    const float h = static_cast<float>(std::max(0, viewport.height - top - bottom));
    engine::Screen::SetSafeArea(
        {static_cast<float>(std::min(left, viewport.width)), static_cast<float>(std::min(bottom, viewport.height)), w, h});
}

Session::~Session() {
    // The store goes first: nothing torn down after it may write to it.
    engine::Runtime::CurrentScope use(&runtime_);
    engine::Prefs::Install(nullptr);
}

int Session::ExitStatus(int status) {
    engine::Runtime::CurrentScope use(&runtime_);
    if (!prefs_->Failure().empty()) {
        std::fprintf(stderr, "stackshot: %s\n", prefs_->Failure().c_str());
        status = 1;
    }
    // A run whose analytics log stopped short has not done all it was asked to.
    if (const std::string& failure = AnalyticsLog::WriteFailure(); !failure.empty()) {
        std::fprintf(stderr, "stackshot: %s\n", failure.c_str());
        if (status == 0) status = 1;
    }
    return status;
}

void Session::Start() {
    engine::Runtime::CurrentScope use(&runtime_);
    runtime_.scenes().LoadScene(LevelLoader::MainSceneName);
    // The game's own log lines stay quiet from here on.
    RunLogController();
}

}  // namespace stackshot::app
