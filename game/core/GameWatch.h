#pragma once
// What a host sees of one runtime's game: every event raised on the bus that
// reaches its subscribers, every panel shown or hidden, every shot fired and hit
// landed. One per runtime (engine::Runtime::Get<GameWatch>()), so a second
// runtime in the process is watched on its own.
//
// A watch lasts as long as the handle it returns: dropping the handle ends it,
// so nothing is ever reset by hand. Watching changes nothing in the game; the
// watchers are called synchronously, in the order they began, before the game's
// own subscribers (so nested raises are seen in their order).
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/base/ListenerList.h"
#include "game/core/GameEventType.h"

namespace stackshot {

enum class PanelType : int32_t;  // game/ui/PanelType.h

class GameWatch {
public:
    // Ends its watch when destroyed; move-only. One that outlives its runtime
    // has nothing left to end.
    class Handle {
    public:
        Handle() = default;
        Handle(Handle&& other) noexcept = default;
        Handle& operator=(Handle&& other) noexcept;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle() { End(); }
        void End();

    private:
        friend class GameWatch;
        Handle(std::weak_ptr<GameWatch* const> watch, int list, engine::ListenerId id)
            : watch_(std::move(watch)), list_(list), id_(id) {}
        std::weak_ptr<GameWatch* const> watch_;
        int list_ = 0;
        engine::ListenerId id_ = 0;
    };

    GameWatch() = default;
    GameWatch(const GameWatch&) = delete;
    GameWatch& operator=(const GameWatch&) = delete;

    [[nodiscard]] Handle WatchRaises(std::function<void(GameEventType)> fn);
    [[nodiscard]] Handle WatchPanels(std::function<void(PanelType, bool shown)> fn);
    // nullptr for a shot fired, the receiver's type for a hit.
    [[nodiscard]] Handle WatchShots(std::function<void(const std::type_info*)> fn);

    // Called by the game where these happen.
    void Raised(GameEventType type) { raises_.Call(type); }
    void Panel(PanelType type, bool shown) { panels_.Call(type, shown); }
    void Shot(const std::type_info* receiver) { shots_.Call(receiver); }

    // The current runtime's watch.
    static GameWatch& Current();

private:
    // What the handles hold on to: gone with the watch.
    std::shared_ptr<GameWatch* const> self_ = std::make_shared<GameWatch* const>(this);
    engine::ListenerList<GameEventType> raises_;
    engine::ListenerList<PanelType, bool> panels_;
    engine::ListenerList<const std::type_info*> shots_;
};

}  // namespace stackshot
