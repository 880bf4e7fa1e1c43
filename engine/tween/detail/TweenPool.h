#pragma once
// The tweens of one runtime: reusable slots, the update pass and killing.
// Callbacks run guarded (an error line, the frame goes on); anything freed
// while a callback or the pass runs is freed once they are done, so a slot is
// never reset under a running callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/detail/TweenData.h"

namespace engine::tween {
class Tween;
}

namespace engine::tween::detail {

class TweenPool : public std::enable_shared_from_this<TweenPool> {
public:
    // A new tween of `kind`, with default settings, and its handle.
    TweenData& Create(Kind kind, float duration, Tween& handle);
    TweenData* Get(uint32_t slot, uint32_t generation);

    void Update(float deltaTime, float unscaledDeltaTime);
    void Kill(TweenData& d, bool complete);
    // Kills every live tween for which `match` holds; returns how many.
    int KillWhere(const std::function<bool(const TweenData&)>& match, bool complete);
    // Back to the start, to play again (with its delay).
    void Restart(TweenData& d);
    int ActiveCount() const;
    // Makes slots up to `count` now (at load), so that as many tweens at once later
    // allocate nothing. Slots are handed out in the same order either way.
    void Reserve(size_t count);

private:
    // Counts what is running; the last one out frees the killed slots.
    struct Busy {
        TweenPool& pool;
        explicit Busy(TweenPool& p) : pool(p) { ++pool.depth_; }
        ~Busy() {
            if (--pool.depth_ == 0) pool.Sweep();
        }
    };

    void Advance(TweenData& d, float dt);
    void Start(TweenData& d);
    void Invoke(TweenData& d, std::function<void()> TweenData::*callback);
    void MarkKilled(TweenData& d);
    void Sweep();
    void Free(uint32_t slot);
    void AddSlot();
    static bool TargetsAlive(const TweenData& d);

    std::vector<std::unique_ptr<TweenData>> slots_;  // stable addresses
    uint32_t used_ = 0;                              // slots below this were handed out at least once
    uint32_t freeHead_ = 0;                          // slot + 1; 0: none
    int depth_ = 0;
    bool inPass_ = false;
    bool pendingFree_ = false;
    long pass_ = 0;
};

}  // namespace engine::tween::detail
