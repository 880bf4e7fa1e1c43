/*
 * Runs the game with a GL context, in one of two loops. RunScreenshot steps a fixed or replayed
 * clock, draws offscreen and writes a PNG; RunInteractive steps by wall-clock time, presents each
 * frame and holds the frame rate. In both, FrameRenderer's hook draws inside `rt.Step`, and the
 * autoplay and the recorder are attached before `session.Start()`. Within a frame, whatever feeds
 * input comes first, then the recorder, then the step. RunWindow opens the window, picks the loop
 * and turns to headless play when an interactive window cannot be opened.
 */
#include "apps/stackshot/window/Window.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "apps/stackshot/Headless.h"
#include "apps/stackshot/Options.h"
#include "apps/stackshot/ScriptActions.h"
#include "apps/stackshot/autoplay/Autopilot.h"
#include "apps/stackshot/autoplay/LevelResults.h"
#include "apps/stackshot/ScriptRunner.h"
#include "apps/stackshot/Session.h"
#include "apps/stackshot/replay/ReplayPlayer.h"
#include "apps/stackshot/replay/ReplayRecorder.h"
#include "apps/stackshot/replay/ReplaySetup.h"
#include "engine/input/Input.h"
#include "game/core/EventManager.h"
#include "game/core/GameWatch.h"
#include "apps/stackshot/window/ClipNames.h"
#include "apps/stackshot/window/FrameClock.h"
#include "apps/stackshot/window/FrameRenderer.h"
#include "apps/stackshot/window/WindowLook.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/OpenAlAudioBackend.h"
#include "engine/platform/PngWriter.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderList.h"
#include "engine/render/SceneView.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Renderer.h"
#include "engine/ui/UISystem.h"

namespace stackshot::app {
namespace {

using engine::platform::Window;

constexpr int kDefaultFrameRate = 60;

// Needs the window's context current; draws offscreen at the asked size.
int RunScreenshot(const Options& given) {
    // A replay's picture: the recorded run's seed, screen and stored values.
    std::optional<Replay> replay;
    // Assigns and tests at once: when OpenReplay returns nothing it has already said why on
    // standard error.
    if (!given.replayPath.empty() && !(replay = OpenReplay(given))) return 1;
    const Options o = replay ? ReplayedOptions(given, *replay) : given;
    Session session(o, replay ? ReplayedStore(*replay) : nullptr);
    engine::Runtime& rt = session.runtime();
    engine::gl::Renderer renderer(WindowLook());
    engine::gl::RenderTarget target(o.width, o.height);
    target.Bind();
    FrameRenderer frames(rt, renderer);
    frames.SetSurface(o.width, o.height);
    // A script plays into the picture as it would headless: the finger's input, on
    // the same deterministic clock.
    // The autoplay too.
    ScriptRunner script(LoadScript(o.scriptPath));
    ScriptActions actions(rt.Service<engine::Input>());
    std::optional<Autopilot> autopilot;
    if (o.autoplay) autopilot.emplace(rt.Service<engine::Input>(), o.levels, o.seed);
    SeedGame(o.seed);
    const GameWatch::Handle raises = rt.Service<GameWatch>().WatchRaises([&](GameEventType type) {
        script.OnEvent(type, rt.clock().time);
        if (autopilot) autopilot->OnEvent(type);
    });
    // The usual step only: in a replay, the player's BeforeStep gives each frame its own.
    const float step = replay ? replay->step : 1.0f / kDefaultFrameRate;
    std::optional<ReplayRecorder> recorder;
    if (!o.recordPath.empty()) recorder.emplace(rt.Service<engine::Input>(), o, step);
    // The recorder's tap sees just the finger input; through this pointer a script's other actions
    // can be noted too. Null when nothing is recorded.
    actions.recorder = recorder ? &*recorder : nullptr;
    std::optional<ReplayPlayer> player;
    if (replay) player.emplace(*replay, rt.Service<engine::Input>(), actions);
    session.Start();
    const double seconds = o.seconds.value_or(0);
    // 2.5 seconds make 150 frames, and 0 seconds still make one, so that there is a picture to
    // write.
    const int count = std::max(1, static_cast<int>(std::lround(seconds * kDefaultFrameRate)));
    int frame = 0;
    double played = 0;
    // A replay plays its own steps up to the moment asked (its last frame at most).
    auto more = [&] {
        // Recorded steps may vary, so their sum is compared, not a frame count. With steps of 0.5
        // and 1 second asked, frames 0 and 1 play. The small margin keeps a sum that rounding left
        // just short from adding a frame.
        if (player) return frame < player->frames() && (frame == 0 || played + 1e-9 < seconds);
        return frame < count;
    };
    // A quit is tested between frames, so the frame in which the script asks for it is still
    // stepped, drawn and counted.
    for (; more() && !actions.quit; ++frame) {
        script.Poll(rt.clock().time, [&](const ScriptAction& a) { actions.Run(a); });
        float dt = step;
        if (autopilot) autopilot->BeforeFrame(dt);
        if (player) dt = player->BeforeStep(frame);
        // After the player, which sets `dt`, and after all that feeds input above: this call
        // raises the recorder's frame count, and input fed later would be noted for the next
        // frame.
        if (recorder) recorder->BeforeStep(dt);
        rt.Step(dt);
        played += dt;
    }
    // Written before the script's error is looked at, so a run that failed leaves its recording
    // behind.
    if (recorder) {
        if (const std::string failure = recorder->Write(o.recordPath); !failure.empty()) {
            std::fprintf(stderr, "stackshot: %s\n", failure.c_str());
            return session.ExitStatus(1);
        }
    }
    if (!actions.error.empty()) {
        std::fprintf(stderr, "stackshot: %s\n", actions.error.c_str());
        return session.ExitStatus(1);
    }
    std::vector<uint8_t> pixels;
    target.ReadPixels(pixels);
    engine::platform::WritePng(o.screenshotPath, o.width, o.height, pixels);
    std::printf("stackshot: wrote %s (%dx%d, %d frames)\n", o.screenshotPath.c_str(), o.width, o.height, frame);
    return session.ExitStatus(0);
}

int RunInteractive(const Options& o, Window& window) {
    Session session(o);
    engine::Runtime& rt = session.runtime();
    engine::gl::Renderer renderer(WindowLook());
    FrameRenderer frames(rt, renderer);
    // The game's screen is the part of the surface FitGameViewport gives it. Below
    // full scale the surface is a smaller frame, drawn offscreen and stretched over
    // the window as it is presented.
    window.SetRenderScale(static_cast<float>(o.renderScale));
    std::optional<engine::gl::RenderTarget> scaled;
    // Serves the first sizing and every later one. The arguments are ignored, because the
    // surface's size depends on the render scale, which is therefore set beforehand. The old
    // target is released before its successor is made.
    auto resize = [&](int, int) {
        const int w = window.surfaceWidth(), h = window.surfaceHeight();
        session.SetSurface(w, h);
        frames.SetSurface(w, h);
        scaled.reset();
        if (o.renderScale < 1) scaled.emplace(w, h);
    };
    resize(window.framebufferWidth(), window.framebufferHeight());
    window.SetResizeListener(resize);
    window.SetInput(&rt.Service<engine::Input>());
    const std::vector<std::string> clips = ClipNames();
    rt.Service<engine::AudioDevice>().SetBackend(engine::platform::CreateOpenAlAudioBackend(clips));
    // --autoplay in the window: watch the autoplay play.
    std::optional<Autopilot> autopilot;
    // Declared outside the block below so that the handle lasts through the loop.
    GameWatch::Handle raises;
    if (o.autoplay) {
        autopilot.emplace(rt.Service<engine::Input>(), o.levels, o.seed);
        raises = rt.Service<GameWatch>().WatchRaises([&](GameEventType type) { autopilot->OnEvent(type); });
    }
    // --record: what the player does, with each frame's wall-clock step.
    std::optional<ReplayRecorder> recorder;
    // This is the recording's usual step; a frame whose wall-clock step differs gets an event of
    // its own.
    if (!o.recordPath.empty()) recorder.emplace(rt.Service<engine::Input>(), o, 1.0f / kDefaultFrameRate);
    session.Start();

    double last = window.Time();
    // --seconds ends a windowed run too (a paused game still ends), and the
    // autoplay's last level does, as it does headless.
    const double limit = o.seconds.value_or(std::numeric_limits<double>::infinity());
    while (!window.ShouldClose() && rt.clock().unscaledTime < limit && !(autopilot && autopilot->Done())) {
        window.PollEvents();
        const double now = window.Time();
        const float dt = FrameDelta(last, now);
        if (autopilot) autopilot->BeforeFrame(dt);
        if (recorder) recorder->BeforeStep(dt);
        // Has to be bound before the step, since the step is what draws; at full scale there is no
        // target and no copy.
        if (scaled) scaled->Bind();
        rt.Step(dt);
        if (scaled) scaled->BlitToWindow(window.framebufferWidth(), window.framebufferHeight());
        // The time this frame began, not the present one: the stepping, swapping and sleeping that
        // follow it count in the next frame's step.
        last = now;
        window.SwapBuffers();
        // Without vertical sync (or with a faster display) hold to the frame rate.
        const int fps = rt.targetFrameRate() > 0 ? rt.targetFrameRate() : kDefaultFrameRate;
        // At 60 frames a second, 10 ms of work leave about 6.7 ms to sleep; 20 ms leave a negative
        // rest and no sleep.
        const double spare = 1.0 / fps - (window.Time() - now);
        if (spare > 0.001) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
    }
    // The window belongs to the caller and outlives the session, whose input it must not keep.
    window.SetInput(nullptr);
    if (autopilot) std::fputs(FormatResults(autopilot->Results()).c_str(), stdout);
    if (recorder) {
        if (const std::string failure = recorder->Write(o.recordPath); !failure.empty()) {
            std::fprintf(stderr, "stackshot: %s\n", failure.c_str());
            return session.ExitStatus(1);
        }
        std::printf("stackshot: recorded %lld frames in %s\n", recorder->recording().frames, o.recordPath.c_str());
    }
    return session.ExitStatus(0);
}

}  // namespace

int RunWindow(const Options& o) {
    const bool screenshot = !o.screenshotPath.empty();
    engine::platform::WindowSettings settings;
    settings.width = o.width;
    settings.height = o.height;
    // A screenshot needs the window for its GL context alone, so it stays hidden and does not wait
    // for the display.
    settings.visible = !screenshot;
    settings.vsync = !screenshot;
    if (screenshot) settings.samples = 0;  // drawn offscreen
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(settings);
    } catch (const engine::platform::WindowError& e) {
        // Headless play could not make the picture, so the error goes on to the caller.
        if (screenshot) throw;
        std::fprintf(stderr, "stackshot: %s; playing headless\n", e.what());
        return RunHeadless(o);
    }
    return screenshot ? RunScreenshot(o) : RunInteractive(o, *window);
}

}  // namespace stackshot::app
