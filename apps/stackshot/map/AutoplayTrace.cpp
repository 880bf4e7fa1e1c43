/*
 * Plays one level with the autopilot in a session of its own and records where the runner is. Two
 * watchers work while the frames advance: one passes events to the autopilot and sets the end
 * flag, the other adds shots to the map. The loop drives autopilot and runtime in fixed steps of a
 * sixtieth of a second and adds the path.
 */
#include "apps/stackshot/map/AutoplayTrace.h"

#include <cmath>
#include <memory>
#include <optional>

#include "apps/stackshot/Options.h"
#include "apps/stackshot/Session.h"
#include "apps/stackshot/autoplay/Autopilot.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameWatch.h"
#include "game/core/GameStatus.h"
#include "game/runner/Player.h"

namespace stackshot::app {
namespace {
constexpr double kMaxSeconds = 300;   // a level's run at most, as the autoplay allows
constexpr double kPathSpacing = 0.5;  // track units between two points of the path
constexpr double kShotSpacing = 1.0;  // and between two shots drawn

bool Running() {
    const auto s = GameStatus::CurrentStatus();
    return s == GameStatus::GameStatusType::Game || s == GameStatus::GameStatusType::MiniGame;
}

std::optional<MapPoint> RunnerAt() {
    Player* player = Player::Instance();
    if (!player) return std::nullopt;
    const auto p = player->transform().position();
    return MapPoint{p.x, p.z};
}

// Appends `p` unless it lies within `spacing` along the track of the last one.
void Note(std::vector<MapPoint>& points, MapPoint p, double spacing) {
    // Only z counts, so a sideways move alone adds no point. With spacing 0.5 and the last point
    // at z 10, 10.3 is dropped and 10.5 kept.
    if (!points.empty() && std::abs(p.z - points.back().z) < spacing) return;
    points.push_back(p);
}
}  // namespace

void TraceAutoplay(const Options& options, LevelMap& map) {
    auto store = std::make_unique<engine::MemoryPrefsStore>();
    store->SetInt("chapter", map.chapter);
    store->SetInt("level", map.inChapter);
    // The store counts from zero and map.level from one, so the first level is stored as 0. All
    // three values must be set before the store is moved into the session.
    store->SetInt("virtualLevel", map.level - 1);
    Options o = options;
    Session session(o, std::move(store));
    engine::Runtime& rt = session.runtime();
    engine::Runtime::CurrentScope use(&rt);
    SeedGame(o.seed);
    Autopilot autopilot(rt.Service<engine::Input>(), 1, o.seed);
    bool ran = false, ended = false;
    auto& watch = rt.Service<GameWatch>();
    const GameWatch::Handle raises = watch.WatchRaises([&](GameEventType type) {
        autopilot.OnEvent(type);
        // A GameEnd that comes before a running frame has been seen is ignored; it would otherwise
        // end the trace with an empty path.
        if (type == GameEventType::GameEnd && ran) ended = true;
    });
    const GameWatch::Handle shots = watch.WatchShots([&](const std::type_info* receiver) {
        if (receiver || !Running()) return;
        if (auto at = RunnerAt()) Note(map.shots, *at, kShotSpacing);
    });
    session.Start();
    const float dt = 1.0f / 60.0f;
    while (!ended && !autopilot.Done() && rt.clock().time < kMaxSeconds) {
        autopilot.BeforeFrame(dt);
        rt.Step(dt);
        // Frames outside play still advance the game but add no point.
        if (!Running()) continue;
        ran = true;
        if (auto at = RunnerAt()) Note(map.path, *at, kPathSpacing);
    }
}

}  // namespace stackshot::app
