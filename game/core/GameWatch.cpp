/*
 * Ties each watcher's life to a handle. A Watch method adds the callback to one of three listener
 * lists and returns a handle with that list's number and the listener's id; ending the handle uses
 * both to remove it.
 */
#include "game/core/GameWatch.h"

#include <utility>

#include "engine/runtime/Runtime.h"

namespace stackshot {
namespace {
enum List : int { kRaises, kPanels, kShots };
}  // namespace

GameWatch::Handle& GameWatch::Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        // The watch held so far ends first, as its id is about to be overwritten.
        End();
        watch_ = std::move(other.watch_);
        list_ = other.list_;
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void GameWatch::Handle::End() {
    // Emptying watch_ makes a second End do nothing, and the lock fails once the GameWatch is
    // gone.
    const std::shared_ptr<GameWatch* const> alive = std::exchange(watch_, {}).lock();
    if (!alive) return;
    GameWatch* watch = *alive;
    switch (list_) {
        case kRaises: watch->raises_.Remove(id_); break;
        case kPanels: watch->panels_.Remove(id_); break;
        default: watch->shots_.Remove(id_); break;
    }
    id_ = 0;
}

GameWatch::Handle GameWatch::WatchRaises(std::function<void(GameEventType)> fn) {
    return Handle(self_, kRaises, raises_.Add(std::move(fn)));
}

GameWatch::Handle GameWatch::WatchPanels(std::function<void(PanelType, bool)> fn) {
    return Handle(self_, kPanels, panels_.Add(std::move(fn)));
}

GameWatch::Handle GameWatch::WatchShots(std::function<void(const std::type_info*)> fn) {
    return Handle(self_, kShots, shots_.Add(std::move(fn)));
}

GameWatch& GameWatch::Current() { return engine::Runtime::Get<GameWatch>(); }

}  // namespace stackshot
