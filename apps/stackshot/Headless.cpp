#include "apps/stackshot/Headless.h"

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
#include "engine/assets/AssetDatabase.h"
#include "engine/input/Input.h"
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
int RunHeadless(const Options& o) {
    ScriptRunner script(LoadScript(o.scriptPath));
    Report report(o.reportPath);
    Session session(o);
    engine::Runtime& rt = session.runtime();
    auto now = [&rt] { return rt.clock().time; };
    auto frame = [&rt] { return rt.clock().frameCount; };

    // A headless run repeats exactly for a given seed.
    SeedGame(o.seed);
    std::optional<Autopilot> autopilot;
    if (o.autoplay) autopilot.emplace(rt.Service<engine::Input>(), o.levels, o.seed);

    auto& watch = rt.Service<GameWatch>();
    const GameWatch::Handle raises = watch.WatchRaises([&](GameEventType type) {
        report.Line(now(), frame(), {{"event", ToString(type)}});
        script.OnEvent(type, now());
        if (autopilot) autopilot->OnEvent(type);
    });
    const GameWatch::Handle panels = watch.WatchPanels([&](PanelType type, bool shown) {
        report.Line(now(), frame(), {{"panel", ToString(type)}, {"shown", shown}});
    });
    const GameWatch::Handle shots = watch.WatchShots([&](const std::type_info* receiver) {
        if (receiver) report.Line(now(), frame(), {{"hit", ShotStats::KindName(*receiver)}});
        else report.Line(now(), frame(), {{"shot", true}});
    });
    rt.scenes().AddLoadedListener([&](engine::Scene& s) { report.Line(now(), frame(), {{"scene", s.name()}, {"loaded", true}}); });
    rt.scenes().AddUnloadedListener([&](engine::Scene& s) { report.Line(now(), frame(), {{"scene", s.name()}, {"loaded", false}}); });

    ScriptActions actions(rt.Service<engine::Input>());
    session.Start();
    const float dt = 1.0f / static_cast<float>(o.fps);
    // Without a time limit a headless run plays ten seconds, a script an hour
    // and the autoplay until its levels are played (five minutes a level at most).
    const double limit = o.seconds ? *o.seconds
                         : autopilot ? 300.0 * o.levels
                         : (o.scriptPath.empty() ? 10.0 : 3600.0);
    while (!actions.quit && now() + 1e-9 < limit && !(autopilot && autopilot->Done())) {
        script.Poll(now(), [&](const ScriptAction& a) { actions.Run(a); });
        if (actions.quit) break;
        if (autopilot) autopilot->BeforeFrame(dt);
        rt.Step(dt);
    }

    auto summary = BuildSummary();
    summary["seconds"] = std::round(now() * 1000.0) / 1000.0;
    summary["frames"] = frame();
    if (autopilot) summary["autoplay"] = ResultsJson(autopilot->Results());
    report.Summary(summary);
    if (!report.toStdout()) {
        std::fputs(FormatSummary(summary).c_str(), stdout);
        if (autopilot) std::fputs(("\n" + FormatResults(autopilot->Results())).c_str(), stdout);
    }

    int status = 0;
    if (!actions.error.empty()) {
        std::fprintf(stderr, "stackshot: %s\n", actions.error.c_str());
        status = 1;
    }
    if (!report.failure().empty()) {
        std::fprintf(stderr, "stackshot: %s\n", report.failure().c_str());
        status = 1;
    }
    return session.ExitStatus(status);
}

}  // namespace stackshot::app
