#include "apps/stackshot/Headless.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "apps/stackshot/Options.h"
#include "apps/stackshot/Report.h"
#include "apps/stackshot/ScriptRunner.h"
#include "apps/stackshot/Session.h"
#include "apps/stackshot/Summary.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIQuery.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/progression/ProgressionTypes.h"
#include "game/progression/UpgradePart.h"
#include "game/stickmen/ShotStats.h"
#include "game/ui/PanelBase.h"

namespace stackshot::app {
namespace {

std::vector<ScriptAction> LoadScript(const std::string& path) {
    if (path.empty()) return {};
    if (path == "-") return ParseScript(std::cin);
    std::ifstream in(path);
    if (!in) throw ScriptError("cannot read the script " + path);
    return ParseScript(in);
}

// Carries out one script line; false stops the run.
class ScriptActions {
public:
    explicit ScriptActions(engine::Input& input) : input_(input) {}
    bool quit = false;
    std::string error;

    void Run(const ScriptAction& a) {
        using K = ScriptAction::Kind;
        switch (a.kind) {
            case K::Press:
                pointer_ = {a.x, a.y};
                input_.PointerDown(pointer_);
                break;
            case K::Move:
                pointer_ = {a.x, a.y};
                input_.PointerMove(pointer_);
                break;
            case K::Drag:
                pointer_.x += a.x;
                input_.PointerMove(pointer_);
                break;
            case K::Release: input_.PointerUp(); break;
            case K::Click: {
                auto* button = engine::FindButton(a.name);
                if (!button || !button->gameObject().activeInHierarchy()) {
                    Fail(a, "no active button named '" + a.name + "'");
                    return;
                }
                // Pressed and released as a finger would: down now, up in the next frame.
                engine::Vector2 p = engine::ClickPoint(*button);
                input_.PointerDown(p);
                input_.PointerUp();
                break;
            }
            case K::Buy: {
                // As the menu's button would: only when the money covers the price.
                auto* track = FindUpgradeBySaveKey(engine::AssetDatabase::Main(), a.name);
                if (!track) {
                    Fail(a, "no upgrade track with save key '" + a.name + "'");
                    return;
                }
                if (track->IsAvailable()) track->Upgrade();
                else std::fprintf(stderr, "stackshot: script line %d: %s costs %g, not affordable\n", a.line,
                                  track->UpgradeName().c_str(), track->CurrentPrice());
                break;
            }
            case K::Win: GameManager::Instance()->WinGame(); break;
            case K::Lose: GameManager::Instance()->LoseGame(); break;
            case K::Quit: quit = true; break;
        }
    }

private:
    void Fail(const ScriptAction& a, const std::string& what) {
        error = "script line " + std::to_string(a.line) + ": " + what;
        quit = true;
    }
    engine::Input& input_;
    engine::Vector2 pointer_{};
};

}  // namespace

int RunHeadless(const Options& o) {
    ScriptRunner script(LoadScript(o.scriptPath));
    Report report(o.reportPath);
    Session session(o);
    engine::Runtime& rt = session.runtime();
    auto now = [&rt] { return rt.clock().time; };
    auto frame = [&rt] { return rt.clock().frameCount; };

    EventManager::raiseObserver = [&](GameEventType type) {
        report.Line(now(), frame(), {{"event", ToString(type)}});
        script.OnEvent(type, now());
    };
    PanelBase::visibilityObserver = [&](PanelType type, bool shown) {
        report.Line(now(), frame(), {{"panel", ToString(type)}, {"shown", shown}});
    };
    ShotStats::observer = [&](const std::type_info* receiver) {
        if (receiver) report.Line(now(), frame(), {{"hit", ShotStats::KindName(*receiver)}});
        else report.Line(now(), frame(), {{"shot", true}});
    };
    rt.scenes().AddLoadedListener([&](engine::Scene& s) { report.Line(now(), frame(), {{"scene", s.name()}, {"loaded", true}}); });
    rt.scenes().AddUnloadedListener([&](engine::Scene& s) { report.Line(now(), frame(), {{"scene", s.name()}, {"loaded", false}}); });

    ScriptActions actions(rt.Service<engine::Input>());
    session.Start();
    const float dt = 1.0f / static_cast<float>(o.fps);
    // Without a script or a time limit, a headless run plays ten seconds.
    const double limit = o.seconds ? *o.seconds : (o.scriptPath.empty() ? 10.0 : 3600.0);
    while (!actions.quit && now() + 1e-9 < limit) {
        script.Poll(now(), [&](const ScriptAction& a) { actions.Run(a); });
        if (actions.quit) break;
        rt.Step(dt);
    }

    auto summary = BuildSummary();
    summary["seconds"] = std::round(now() * 1000.0) / 1000.0;
    summary["frames"] = frame();
    report.Summary(summary);
    if (!report.toStdout()) std::fputs(FormatSummary(summary).c_str(), stdout);

    EventManager::raiseObserver = nullptr;
    PanelBase::visibilityObserver = nullptr;
    ShotStats::observer = nullptr;
    if (!actions.error.empty()) {
        std::fprintf(stderr, "stackshot: %s\n", actions.error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace stackshot::app
