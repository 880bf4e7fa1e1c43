// Frame time of the real game under the real renderer: the autoplay plays a
// level of the shipped content while every frame is drawn at 720x1280, and the
// bench prints how long the step, the drawing and the whole frame took. Levels
// before the measured one are played without drawing. First it prints where the
// start-up to the first frame went, in the window's own order. Needs a display;
// under Xvfb:
//   xvfb-run -a -s "-screen 0 720x1280x24" build/stackshot_framebench [--level N] [--frames N] [--png FILE]
//       [--render-scale F]
// (--frames caps the measured frames; by default the whole level is measured;
// --render-scale draws each frame at F of the pixels and stretches it over the
// window, as the game's option does). The font and icon atlases come from the game's cache.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>
#include <string>
#include <vector>

#include "apps/stackshot/Options.h"
#include "engine/render/gl/RenderTarget.h"
#include "apps/stackshot/Session.h"
#include "apps/stackshot/autoplay/Autopilot.h"
#include "apps/stackshot/window/WindowLook.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/PngWriter.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderList.h"
#include "engine/render/IconBook.h"
#include "engine/render/SceneView.h"
#include "engine/render/gl/Renderer.h"
#include "engine/ui/UISystem.h"
#include "game/core/EventManager.h"
#include "game/core/GameWatch.h"

namespace {
using namespace stackshot;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Milliseconds the process ran before main (its libraries loaded and linked), to
// the 10 ms of the kernel's start time.
double BeforeMainMs(Clock::time_point mainEntry) {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {}
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return 0;
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double sinceBoot = static_cast<double>(boot.tv_sec) * 1000.0 + static_cast<double>(boot.tv_nsec) / 1e6;
    const double started = static_cast<double>(startTicks) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return std::max(0.0, sinceBoot - started - Ms(mainEntry, Clock::now()));
}

// Takes the samples by value, so sorting leaves the caller's list in frame order. The rank is p
// times the count, cut to a whole number and held to the last index: of 200 samples, p 0.95 picks
// index 190, and p 1.0 gives 200, held to 199, the maximum. There must be at least one sample.
double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

void Report(const char* what, const std::vector<double>& v) {
    double sum = 0;
    for (double t : v) sum += t;
    std::printf("%-38s mean %6.2f  p50 %6.2f  p95 %6.2f  max %6.2f ms\n", what, sum / static_cast<double>(v.size()),
                Percentile(v, 0.5), Percentile(v, 0.95), Percentile(v, 1.0));
}
}  // namespace

int main(int argc, char** argv) {
    const auto mainEntry = Clock::now();
    int level = 1, frames = 60 * 120;  // the whole level, two minutes at most
    double renderScale = 1;
    std::string png;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--level") level = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--frames") frames = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--png") png = argv[i + 1];
        else if (a == "--render-scale") renderScale = std::clamp(std::atof(argv[i + 1]), 0.25, 1.0);
    }
    const auto dir = std::filesystem::temp_directory_path() / ("stackshot-framebench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    try {
        engine::platform::WindowSettings settings;
        settings.title = "Stackshot frame bench";
        settings.vsync = false;  // the window's own settings otherwise, so it opens as the game's does
        engine::platform::Window window(settings);
        window.SetRenderScale(static_cast<float>(renderScale));
        const auto windowOpen = Clock::now();

        app::Options o;
        o.mode = app::Options::Mode::Headless;
        o.prefsPath = (dir / "prefs.db").string();
        o.contentDir = app::DefaultContentDir(argv[0]);
        app::Session session(o);
        engine::Runtime& rt = session.runtime();
        engine::Screen::SetSize(window.surfaceWidth(), window.surfaceHeight());
        app::SeedGame(1);
        app::Autopilot pilot(rt.Service<engine::Input>(), level, 1);
        bool measuring = false, ended = false;
        GameWatch::Handle raises = rt.Service<GameWatch>().WatchRaises([&](GameEventType type) {
            pilot.OnEvent(type);
            if (type == GameEventType::GameStart && static_cast<int>(pilot.Results().size()) == level - 1) measuring = true;
            if (type == GameEventType::GameEnd && measuring) ended = true;
        });
        session.Start();
        const auto gameReady = Clock::now();

        engine::gl::Renderer renderer(app::WindowLook());
        const auto rendererReady = Clock::now();
        std::optional<engine::gl::RenderTarget> scaled;
        if (renderScale < 1) scaled.emplace(window.surfaceWidth(), window.surfaceHeight());
        engine::RenderList list;
        list.Reserve(4096);
        std::vector<double> steps, draws, whole;
        const float dt = 1.0f / 60;
        // One frame drawn like every other, its picture shown.
        const auto drawFrame = [&] {
            if (scaled) scaled->Bind();
            engine::ExtractSceneView(list);
            renderer.PrepareIcons(rt.Service<engine::IconBook>());
            renderer.Render(list, &rt.Service<engine::UISystem>(), window.surfaceWidth(), window.surfaceHeight());
            if (scaled) scaled->BlitToWindow(window.framebufferWidth(), window.framebufferHeight());
        };
        pilot.BeforeFrame(dt);
        rt.Step(dt);
        drawFrame();
        window.SwapBuffers();
        glFinish();
        const auto firstFrame = Clock::now();
        std::printf(
            "start-up to the first frame: %.0f ms (before main %.0f, window %.0f, game %.0f, renderer %.0f with "
            "the font atlas %s, first frame %.0f with the icon atlas %s)\n",
            BeforeMainMs(mainEntry) + Ms(mainEntry, firstFrame), BeforeMainMs(mainEntry), Ms(mainEntry, windowOpen),
            Ms(windowOpen, gameReady), Ms(gameReady, rendererReady), renderer.fontFromCache() ? "cached" : "baked",
            Ms(rendererReady, firstFrame), renderer.iconsFromCache() ? "cached" : "drawn");
        // The levels before: played at headless speed.
        for (int guard = 0; !measuring && guard < 60 * 600 * level; ++guard) {
            pilot.BeforeFrame(dt);
            rt.Step(dt);
        }
        if (!measuring) throw std::runtime_error("the autoplay did not reach level " + std::to_string(level));
        auto frameStart = Clock::now();
        size_t items = 0;
        while (!ended && static_cast<int>(whole.size()) < frames) {
            pilot.BeforeFrame(dt);
            const auto t0 = Clock::now();
            rt.Step(dt);
            const auto t1 = Clock::now();
            drawFrame();
            items = std::max(items, list.draws.size() + list.texts.size());
            glFinish();  // measuring: the drawing's own time, apart from the present
            const auto t2 = Clock::now();
            if (!png.empty()) {
                std::vector<uint8_t> pixels(static_cast<size_t>(window.framebufferWidth() * window.framebufferHeight() * 4));
                glReadPixels(0, 0, window.framebufferWidth(), window.framebufferHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                             pixels.data());
                engine::platform::WritePng(png, window.framebufferWidth(), window.framebufferHeight(), pixels);
            }
            window.SwapBuffers();
            window.PollEvents();
            const auto frameEnd = Clock::now();
            steps.push_back(Ms(t0, t1));
            draws.push_back(Ms(t1, t2));
            whole.push_back(Ms(frameStart, frameEnd));
            frameStart = frameEnd;
        }
        raises.End();
        // Let the run's end reach the results, to say how it went.
        for (int i = 0; i < 60 * 5 && static_cast<int>(pilot.Results().size()) < level; ++i) {
            pilot.BeforeFrame(dt);
            rt.Step(dt);
        }
        const auto& s = renderer.stats();
        const bool played = static_cast<int>(pilot.Results().size()) >= level;
        const char* outcome = !played ? "still running" : pilot.Results().back().won ? "won" : "lost";
        std::printf(
            "Level %d played by the autoplay (%s), %zu frames at %dx%d drawn at %dx%d (most items in a frame: %zu; "
            "last frame: %zu drawn, %zu culled, %d draw calls)\n",
            level, outcome, whole.size(), window.framebufferWidth(), window.framebufferHeight(), window.surfaceWidth(),
            window.surfaceHeight(), items, s.instances, s.culled, s.drawCalls);
        Report("game step:", steps);
        Report("render (extract, draw, finish):", draws);
        Report("whole frame (step, render, present):", whole);
        std::printf("frames per second at the median whole frame: %.0f\n", 1000.0 / Percentile(whole, 0.5));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stackshot_framebench: %s\n", e.what());
        std::filesystem::remove_all(dir);
        return 1;
    }
    std::filesystem::remove_all(dir);
    return 0;
}
