#pragma once
// Callbacks called in the order they were added, synchronously: the one list
// behind every listener set of the engine (Event, event channels, variables,
// input) and the game.
//
// The rule while a call runs, for any callback (itself included), also in a
// call made from inside another:
// - a listener removed during a call is not called afterwards, not even later
//   in the same call; it is destroyed once no call is running;
// - a listener added during a call is first called by the next call;
// - a callback that throws leaves the list as consistent as a return would.
// Calling allocates nothing; adding may.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace engine {

using ListenerId = std::uint64_t;  // 0 is never a listener

template <class... Args>
class ListenerList {
public:
    using Callback = std::function<void(Args...)>;

    // An empty callback is not added and gets id 0.
    ListenerId Add(Callback callback) {
        if (!callback) return 0;
        slots_.push_back({++lastId_, std::move(callback), false});
        return lastId_;
    }

    // Returns whether `id` was listening.
    bool Remove(ListenerId id) {
        for (Slot& slot : slots_) {
            if (slot.id != id || slot.removed) continue;
            slot.removed = true;
            ++removed_;
            if (calls_ == 0) Compact();
            return true;
        }
        return false;
    }

    void Call(Args... args) {
        CallScope scope(*this);
        // A deque keeps elements in place when new ones are appended, so the running
        // callback survives an Add.
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = slots_[i];
            if (!slot.removed) slot.callback(args...);
        }
    }

    std::size_t Count() const { return slots_.size() - removed_; }

private:
    struct Slot {
        ListenerId id;
        Callback callback;
        bool removed;
    };

    // Compacts on the way out of the outermost call, also when a callback throws.
    struct CallScope {
        explicit CallScope(ListenerList& list) : list(list) { ++list.calls_; }
        ~CallScope() {
            if (--list.calls_ == 0 && list.removed_ > 0) list.Compact();
        }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;
        ListenerList& list;
    };

    void Compact() {
        std::erase_if(slots_, [](const Slot& slot) { return slot.removed; });
        removed_ = 0;
    }

    std::deque<Slot> slots_;
    ListenerId lastId_ = 0;
    std::size_t removed_ = 0;
    int calls_ = 0;
};

}  // namespace engine
