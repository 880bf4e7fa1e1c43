/*
 * Plays the game frame by frame with no window, from the options given or from a recording. The
 * constructor builds the session, hooks the report, script and autopilot to the game's events and
 * starts it; Step() then feeds input and advances the clock until some end is reached, and
 * Finish() writes the summary and picks the exit status. What these calls share lives in one
 * heap-held Parts, which the event callbacks capture by reference. RunHeadless() is the plain loop
 * over them.
 */
#include "apps/stackshot/Headless.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

#include "apps/stackshot/Options.h"
#include "apps/stackshot/autoplay/Autopilot.h"
#include "apps/stackshot/Report.h"
#include "apps/stackshot/ScriptActions.h"
#include "apps/stackshot/ScriptRunner.h"
#include "apps/stackshot/Session.h"
#include "apps/stackshot/Summary.h"
#include "apps/stackshot/replay/ReplayPlayer.h"
#include "apps/stackshot/replay/ReplayRecorder.h"
#include "apps/stackshot/replay/ReplaySetup.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleMotion.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIQuery.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameWatch.h"
#include "game/progression/ProgressionRegistration.h"
#include "game/progression/UpgradePart.h"
#include "game/stickmen/ShotStats.h"
#include "game/ui/PanelBase.h"

namespace stackshot::app {

// Members are built in the order declared, and later ones need earlier ones: the options come from
// the replay, the session from the options, the runtime from the session. They are destroyed in
// reverse, so the watch handles go before the autopilot, report and script their callbacks use.
// Moving a member can break either order.
struct HeadlessRun::Parts {
    // A replay plays from the recorded run's seed, screen and stored values.
    Parts(const Options& options, const Replay* recorded)
        : replay(recorded ? std::optional<Replay>(*recorded) : std::nullopt),
          o(replay ? ReplayedOptions(options, *replay) : options), script(LoadScript(o.scriptPath)), report(o.reportPath),
          session(o, replay ? ReplayedStore(*replay) : nullptr), rt(session.runtime()),
          actions(rt.Service<engine::Input>()) {}

    double now() const { return rt.clock().time; }
    long frame() const { return rt.clock().frameCount; }

    const std::optional<Replay> replay;
    const Options o;
    ScriptRunner script;
    Report report;
    Session session;
    engine::Runtime& rt;
    std::optional<Autopilot> autopilot;
    GameWatch::Handle raises, panels, shots;
    ScriptActions actions;
    std::optional<ReplayRecorder> recorder;
    std::optional<ReplayPlayer> player;
    float step = 0;  // each frame's time step, unless a replay says otherwise
    double limit = 0;
};

HeadlessRun::HeadlessRun(const Options& options, const Replay* replay) : parts_(std::make_unique<Parts>(options, replay)) {
    Parts& p = *parts_;
    const Options& o = p.o;
    engine::Runtime& rt = p.rt;
    engine::Runtime::CurrentScope use(&rt);

    // A headless run repeats exactly for a given seed.
    SeedGame(o.seed);
    // Nothing is drawn: particles need not be moved, only born, aged and ended.
    rt.Service<engine::ParticleMotion>().tracked = false;
    if (o.autoplay) p.autopilot.emplace(rt.Service<engine::Input>(), o.levels, o.seed);

    // This watch is set even without a report, since the script's 'on' lines and the autopilot
    // wait for events too. The watches are in place before Start(), so they see what it raises.
    auto& watch = rt.Service<GameWatch>();
    p.raises = watch.WatchRaises([&p](GameEventType type) {
        if (p.report.enabled()) p.report.Line(p.now(), p.frame(), {{"event", ToString(type)}});
        p.script.OnEvent(type, p.now());
        if (p.autopilot) p.autopilot->OnEvent(type);
    });
    // Without a report nothing listens: each line would be built only to be dropped
    // (a shot's, every shot).
    if (p.report.enabled()) {
        p.panels = watch.WatchPanels([&p](PanelType type, bool shown) {
            p.report.Line(p.now(), p.frame(), {{"panel", ToString(type)}, {"shown", shown}});
        });
        p.shots = watch.WatchShots([&p](const std::type_info* receiver) {
            if (receiver) p.report.Line(p.now(), p.frame(), {{"hit", ShotStats::KindName(*receiver)}});
            else p.report.Line(p.now(), p.frame(), {{"shot", true}});
        });
        rt.scenes().AddLoadedListener([&p](engine::Scene& s) {
            p.report.Line(p.now(), p.frame(), {{"scene", s.name()}, {"loaded", true}});
        });
        rt.scenes().AddUnloadedListener([&p](engine::Scene& s) {
            p.report.Line(p.now(), p.frame(), {{"scene", s.name()}, {"loaded", false}});
        });
    }

    p.step = p.replay ? p.replay->step : 1.0f / static_cast<float>(o.fps);
    if (!o.recordPath.empty()) p.recorder.emplace(rt.Service<engine::Input>(), o, p.step);
    p.actions.recorder = p.recorder ? &*p.recorder : nullptr;
    if (p.replay) p.player.emplace(*p.replay, rt.Service<engine::Input>(), p.actions);
    p.session.Start();
    // Without a time limit a headless run plays ten seconds, a script an hour,
    // the autoplay until its levels are played (five minutes a level at most)
    // and a replay all its frames.
    p.limit = o.seconds     ? *o.seconds
              : p.replay    ? 1e300
              : p.autopilot ? 300.0 * o.levels
                            : (o.scriptPath.empty() ? 10.0 : 3600.0);
}

// Defaulted here, where Parts is complete; in the header unique_ptr could not delete it.
HeadlessRun::~HeadlessRun() = default;

engine::Runtime& HeadlessRun::runtime() { return parts_->rt; }

bool HeadlessRun::Step() {
    Parts& p = *parts_;
    engine::Runtime::CurrentScope use(&p.rt);
    // The slack of 1e-9 ends the run when rounding left the time just short: 9.9999999999 counts
    // as 10. These ends are tested before the frame, so a limit of 0 plays none.
    if (p.actions.quit || p.now() + 1e-9 >= p.limit || (p.autopilot && p.autopilot->Done()) ||
        (p.player && p.frame() >= p.player->frames()))
        return false;
    p.script.Poll(p.now(), [&p](const ScriptAction& a) { p.actions.Run(a); });
    // A quit from the script takes effect now, before this frame is played.
    if (p.actions.quit) return false;
    float dt = p.step;
    if (p.autopilot) p.autopilot->BeforeFrame(dt);
    if (p.player) dt = p.player->BeforeStep(p.frame());
    // Comes after the player, which may have replaced the step, so the recorder gets the dt the
    // runtime is about to use.
    if (p.recorder) p.recorder->BeforeStep(dt);
    p.rt.Step(dt);
    return true;
}

int HeadlessRun::Finish() {
    Parts& p = *parts_;
    engine::Runtime::CurrentScope use(&p.rt);
    auto summary = BuildSummary();
    summary["seconds"] = std::round(p.now() * 1000.0) / 1000.0;
    summary["frames"] = p.frame();
    if (p.autopilot) summary["autoplay"] = ResultsJson(p.autopilot->Results());
    // Must come before failure() is asked for below: writing this line or closing the file can
    // itself fail.
    p.report.Summary(summary);
    // With the report on standard output the readable summary is left out, so that stream stays
    // JSON Lines.
    if (!p.report.toStdout()) {
        std::fputs(FormatSummary(summary).c_str(), stdout);
        if (p.autopilot) std::fputs(("\n" + FormatResults(p.autopilot->Results())).c_str(), stdout);
    }

    int status = 0;
    if (!p.actions.error.empty()) {
        std::fprintf(stderr, "stackshot: %s\n", p.actions.error.c_str());
        status = 1;
    }
    if (!p.report.failure().empty()) {
        std::fprintf(stderr, "stackshot: %s\n", p.report.failure().c_str());
        status = 1;
    }
    if (p.recorder) {
        if (const std::string failure = p.recorder->Write(p.o.recordPath); !failure.empty()) {
            std::fprintf(stderr, "stackshot: %s\n", failure.c_str());
            status = 1;
        }
    }
    return p.session.ExitStatus(status);
}

int RunHeadless(const Options& o) {
    std::optional<Replay> replay;
    // The replay is opened inside the condition; an empty result ends with status 1 before a
    // session is built.
    if (!o.replayPath.empty() && !(replay = OpenReplay(o))) return 1;
    HeadlessRun run(o, replay ? &*replay : nullptr);
    while (run.Step()) {}
    return run.Finish();
}

}  // namespace stackshot::app
