// The page's program: the game on the page's canvas. The page (web/site) sizes
// the canvas, shows the loading bar, and passes the address's test parameters
// (?autoplay=1&levels=N&seed=S) as the command line's --autoplay, --levels and
// --seed. Each of the browser's animation frames advances the game by the
// wall-clock time since the last one, through the same fixed physics step as
// the desktop window.
//
// stackshot_state() is a read-only view of the game for tests and tools: it
// reads what the report's summary reads and changes nothing. With ?record=1
// the page records what the player does; stackshot_recording() hands the
// recording so far out as a replay file's text, for `stackshot --replay`.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/stackshot/Options.h"
#include "apps/stackshot/Session.h"
#include "apps/stackshot/Summary.h"
#include "apps/stackshot/autoplay/Autopilot.h"
#include "apps/stackshot/replay/ReplayFile.h"
#include "apps/stackshot/replay/ReplayRecorder.h"
#include "apps/stackshot/window/ClipNames.h"
#include "apps/stackshot/window/FrameClock.h"
#include "apps/stackshot/window/FrameRenderer.h"
#include "engine/audio/AudioDevice.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/input/GameViewport.h"
#include "engine/platform/OpenAlAudioBackend.h"
#include "engine/platform/web/LocalStoragePrefsStore.h"
#include "engine/platform/web/VibrationHapticBackend.h"
#include "engine/platform/web/WebCanvas.h"
#include "engine/platform/web/WebPointer.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIQuery.h"
#include "game/core/EventManager.h"
#include "game/core/GameWatch.h"

namespace stackshot::app {
namespace {

namespace web = engine::platform::web;

// Everything the page's game is made of; it lives as long as the page.
class Page {
public:
    explicit Page(const Options& o)
        : canvas_(/*antialias=*/false), session_(o, std::make_unique<web::LocalStoragePrefsStore>()),
          pointer_(session_.runtime().Service<engine::Input>(), canvas_), frames_(session_.runtime(), renderer_) {
        engine::Runtime& rt = session_.runtime();
        Resize();
        rt.Service<engine::AudioDevice>().SetBackend(engine::platform::CreateOpenAlAudioBackend(ClipNames()));
        engine::Haptics::Current().Use<web::VibrationHapticBackend>();
        if (o.autoplay) {
            autopilot_.emplace(rt.Service<engine::Input>(), o.levels, o.seed);
            raises_ = rt.Service<GameWatch>().WatchRaises([this](GameEventType type) { autopilot_->OnEvent(type); });
        }
        SeedGame(o.seed);
        if (!o.recordPath.empty()) recorder_.emplace(rt.Service<engine::Input>(), o, 1.0f / 60.0f);
        session_.Start();
        last_ = Now();
    }

    void Frame() {
        if (canvas_.PollSize()) Resize();
        const double now = Now();
        const float dt = FrameDelta(last_, now);
        last_ = now;
        if (autopilot_) autopilot_->BeforeFrame(dt);
        if (recorder_) recorder_->BeforeStep(dt);
        session_.runtime().Step(dt);
        stepMs_ = (Now() - now) * 1000.0;
    }

    std::string State() const {
        const nlohmann::ordered_json s = BuildSummary();
        nlohmann::ordered_json v;
        v["levelText"] = s.value("levelText", "");
        v["status"] = s.value("status", "");
        v["runnerX"] = s.contains("player") ? s["player"]["x"] : nlohmann::ordered_json();
        v["currency"] = s.value("currency", 0.0);
        v["panels"] = s.value("panels", nlohmann::ordered_json::array());
        nlohmann::ordered_json upgrades = nlohmann::ordered_json::object(), prices = upgrades;
        for (const auto& u : s["upgrades"]) {
            upgrades[u["saveKey"].get<std::string>()] = u["level"];
            prices[u["saveKey"].get<std::string>()] = u["price"];
        }
        v["upgrades"] = upgrades;  // level by track
        v["prices"] = prices;
        v["buttons"] = Buttons();
        v["autoplayDone"] = autopilot_ ? autopilot_->Done() : false;
        v["stepMs"] = stepMs_;
        const engine::gl::FrameStats& d = renderer_.stats();
        v["drawn"] = {{"drawCalls", d.drawCalls},
                      {"instances", d.instances},
                      {"triangles", d.triangles},
                      {"quadVertices", d.quadVertices}};
        v["canvas"] = {canvas_.width(), canvas_.height()};
        return v.dump();
    }

    // The recording so far as a replay file's text; empty when not recording.
    std::string Recording() const {
        if (!recorder_) return "";
        std::ostringstream out;
        WriteReplay(out, recorder_->recording());
        return out.str();
    }

private:
    // The game's screen (and safe area) on the canvas, as in the window.
    void Resize() {
        session_.SetSurface(canvas_.width(), canvas_.height());
        frames_.SetSurface(canvas_.width(), canvas_.height());
    }
    static double Now() { return emscripten_get_now() / 1000.0; }

    // Buttons a finger can press now, by object name, at their centre in the
    // canvas's CSS pixels (origin top-left), which is where a test taps.
    nlohmann::ordered_json Buttons() const {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        const web::WebCanvas::CssRect r = canvas_.cssRect();
        if (canvas_.width() <= 0 || canvas_.height() <= 0) return out;
        for (engine::Button* b : session_.runtime().scenes().FindObjectsOfType<engine::Button>()) {
            if (!b->IsInteractable()) continue;
            // From the game's screen to the canvas, which may have bars beside it.
            const engine::GameViewport v = engine::FitGameViewport(canvas_.width(), canvas_.height());
            const engine::Vector2 at = engine::ClickPoint(*b);
            const double x = (at.x + static_cast<float>(v.x)) * r.width / canvas_.width();
            const double y = (canvas_.height() - (at.y + static_cast<float>(v.y))) * r.height / canvas_.height();
            out.push_back({{"name", b->gameObject().name()}, {"x", x}, {"y", y}});
        }
        return out;
    }

    web::WebCanvas canvas_;
    mutable Session session_;
    web::WebPointer pointer_;
    engine::gl::Renderer renderer_;
    FrameRenderer frames_;
    std::optional<Autopilot> autopilot_;
    GameWatch::Handle raises_;  // after the autopilot it calls, so it ends first
    std::optional<ReplayRecorder> recorder_;
    double last_ = 0;
    double stepMs_ = 0;
};

Page* thePage = nullptr;  // the page's one game, for the browser's callbacks
std::string stateText;    // the last view handed out, kept for the caller to read

}  // namespace
}  // namespace stackshot::app

extern "C" {
EMSCRIPTEN_KEEPALIVE const char* stackshot_state() {
    using namespace stackshot::app;
    stateText = thePage ? thePage->State() : "null";
    return stateText.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* stackshot_recording() {
    using namespace stackshot::app;
    stateText = thePage ? thePage->Recording() : "";
    return stateText.c_str();
}
}

// Shown by the page in place of the canvas.
// The bodies of EM_JS are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(void, stackshot_fail, (const char* message), {
    if (typeof window.stackshotFailed === 'function') window.stackshotFailed(UTF8ToString(message));
});
// clang-format on

int main(int argc, char** argv) {
    using namespace stackshot::app;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        stackshot_fail(("bad page parameters: " + error).c_str());
        return 1;
    }
    options->contentDir = STACKSHOT_SOURCE_CONTENT;
    try {
        thePage = new Page(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stackshot: %s\n", e.what());
        stackshot_fail(e.what());
        return 1;
    }
    emscripten_set_main_loop([] { thePage->Frame(); }, 0, false);
    return 0;
}
