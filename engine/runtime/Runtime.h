#pragma once
// The frame loop. One Runtime is current at a time; a process may hold several,
// each with state of its own (tests make their own).
//
// A frame, in this order:
//   1. Input          input is polled (hook)
//   2. Fixed steps    zero or more: FixedUpdate of components, fixed-step hooks
//                     (streams), then Physics hooks (integration, then trigger
//                     enter / stay / exit callbacks)
//   3. Update         Start of components that have not started, then Update of
//                     started components, then update hooks (every-frame streams)
//   4. Sequences      timed sequences resume, then timers fire (hooks)
//   5. Tweens         tweens advance (hook)
//   6. LateUpdate     LateUpdate of components, then late hooks (after-update streams)
//   7. SceneLoads     finished asynchronous scene loads report; deferred destroys happen
//   8. Render         rendering (hook), then EndOfFrame hooks (end-of-frame sequences)
// Components are dispatched in the order they were enabled.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/TransformJournal.h"
#include "engine/time/Time.h"

namespace engine {

enum class Phase : int {
    Input,
    FixedStep,
    Physics,
    Update,
    Sequences,
    Timers,
    Tweens,
    LateUpdate,
    Render,
    EndOfFrame,
    Count
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // Advances one frame of `deltaTime` seconds (scaled by the time scale).
    void Step(float deltaTime);

    SceneManager& scenes() { return scenes_; }
    Clock& clock() { return clock_; }
    TransformJournal& transforms() { return transforms_; }

    // Hooks are the way modules join the frame; they run in registration order.
    using HookId = uint32_t;
    HookId AddHook(Phase phase, std::function<void()> fn);
    void RemoveHook(HookId id);

    // Per-runtime module state (tween manager, timers, physics world, ...), created
    // on first use and destroyed with the runtime, after every scene is unloaded,
    // in reverse order of creation.
    template <class T>
    T& Service() {
        static const char tag = 0;
        // Looked up many times a frame: the last answer for each slot of the cache
        // first, then the list.
        ServiceCacheEntry& cached = serviceCache_[ServiceSlot(&tag)];
        if (cached.tag == &tag) return *static_cast<T*>(cached.service);
        for (auto& s : services_)
            if (s.first == &tag) {
                cached = {&tag, s.second->get()};
                return *static_cast<T*>(cached.service);
            }
        // Built while this runtime is current, so a service that joins the frame
        // through hooks joins this runtime's frame.
        CurrentScope scope(this);
        auto owned = std::make_unique<ServiceHolder<T>>();
        T& ref = owned->value;
        services_.emplace_back(&tag, std::unique_ptr<ServiceBase>(std::move(owned)));
        return ref;
    }
    template <class T>
    static T& Get() {
        return Current().Service<T>();
    }

    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Objects whose destruction is due in this frame's destroy phase.
    void QueueDestroy(Object& target, bool isComponent);
    void DestroyPending();

    // Component dispatch lists (used by Component).
    void Enlist(Component& c);
    void Delist(Component& c);
    void QueueStart(Component& c);

    // Makes `rt` current until the end of the scope, then the one before: for a
    // host that drives more than one runtime and calls into one between frames.
    struct CurrentScope {
        explicit CurrentScope(Runtime* rt);
        ~CurrentScope();
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;
        Runtime* saved;
    };

private:
    struct ServiceBase {
        virtual ~ServiceBase() = default;
        virtual void* get() = 0;
    };
    template <class T>
    struct ServiceHolder : ServiceBase {
        T value;
        void* get() override { return &value; }
    };
    std::vector<std::pair<const void*, std::unique_ptr<ServiceBase>>> services_;
    struct ServiceCacheEntry {
        const void* tag = nullptr;
        void* service = nullptr;
    };
    static constexpr int kServiceCacheBits = 5;
    static size_t ServiceSlot(const void* tag) {  // the top bits of a multiplicative hash
        const uint64_t a = reinterpret_cast<uintptr_t>(tag);
        return static_cast<size_t>((a * 0x9E3779B97F4A7C15ull) >> (64 - kServiceCacheBits));
    }
    // Services live until the runtime ends; its end empties this before each one goes.
    std::array<ServiceCacheEntry, size_t{1} << kServiceCacheBits> serviceCache_{};

    struct Hook {
        HookId id;
        std::function<void()> fn;
        bool removed = false;
    };
    void RunHooks(Phase phase);
    void RunList(int list);
    void Compact(int list);
    void RunStarts();

    TransformJournal transforms_;  // before the scenes: their transforms unlist from it
    SceneManager scenes_;
    Clock clock_;
    std::vector<std::unique_ptr<Hook>> hooks_[static_cast<int>(Phase::Count)];
    HookId nextHook_ = 1;
    std::vector<Component*> lists_[3];  // update, late update, fixed update
    bool listDirty_[3] = {false, false, false};
    std::vector<Ref<Component>> startQueue_, startBatch_;
    std::vector<std::pair<Ref<Object>, bool>> destroyQueue_;
    std::vector<std::pair<Ref<Object>, bool>> destroyBatch_;
    int targetFrameRate_ = -1;
    float fixedAccumulator_ = 0;
    Runtime* older_ = nullptr;  // the live runtimes in the order they were made
    Runtime* newer_ = nullptr;
};

}  // namespace engine
