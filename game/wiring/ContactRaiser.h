#pragma once
// The shared core of the trigger and collision raisers. A contact with an object
// whose tag is `tag` is announced at once by an information line naming the
// concrete raiser, then handed to the raiser's list `startDuration` seconds later.
// Every contact waits on its own, so a stay raiser queues one call per physics
// step. DisableEvent() (or disabling the component) ignores new contacts but lets
// the waiting ones through. A waiting contact whose other side has been destroyed
// meanwhile is dropped: there is nothing left to hand over.
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/wiring/EventRaiser.h"

namespace stackshot::framework {

// `Held` is what the raiser keeps of a contact while it waits: weak references,
// default-constructible.
template <class Held>
class ContactRaiser : public EventRaiser {
public:
    bool isEnable = true;
    float startDuration = 0;  // seconds (scaled time) between the contact and the call
    std::string tag = "Untagged";

    void EnableEvent() { isEnable = true; }
    void DisableEvent() { isEnable = false; }

    ~ContactRaiser() override {
        if (hook_) runtime_->RemoveHook(hook_);
    }

protected:
    // `family` names the raiser family in the information line.
    explicit ContactRaiser(const char* family) : family_(family) {}

    // A contact with `other`, to be handed over as `held`.
    void Happen(const engine::GameObject& other, Held held) {
        if (!isEnable || !other.CompareTag(tag)) return;
        Prepare();
        engine::Log::Info(line_);
        waiting_.push_back({runtime_->clock().time + startDuration, std::move(held)});
    }

    // The information line, the hook and room for a few waiting contacts are made
    // when the raiser wakes (at load), not at its first contact in a frame of play.
    void Awake() override { Prepare(); }

    // Invokes the lists with the contact, if its other side still exists.
    virtual void Deliver(const Held& held) = 0;

private:
    // As the engine's timers: a call due within this is due now (float frame sums).
    static constexpr double kDueEpsilon = 1e-5;

    void FireDue() {
        if (waiting_.empty()) return;
        const double now = runtime_->clock().time;
        const auto alive = LifeToken();  // a call may destroy this raiser at once
        size_t kept = 0;
        // By index: a call may queue further contacts, which are looked at too.
        for (size_t i = 0; i < waiting_.size(); ++i) {
            if (waiting_[i].due > now + kDueEpsilon) {
                if (kept != i) waiting_[kept] = std::move(waiting_[i]);
                ++kept;
                continue;
            }
            Held held = std::move(waiting_[i].held);
            engine::Guarded(family_, [&] { Deliver(held); });
            if (!*alive) return;
        }
        waiting_.resize(kept);
    }

    struct Waiting {
        double due = 0;
        Held held;
    };
    static constexpr size_t kRoomForWaiting = 8;

    void Prepare() {
        if (hook_) return;
        line_ = std::string("[") + family_ + "]: " + engine::ClassName(typeid(*this));
        waiting_.reserve(kRoomForWaiting);
        // Calls fire in the frame's timer phase, whether or not the raiser is enabled.
        runtime_ = &engine::Runtime::Current();
        hook_ = runtime_->AddHook(engine::Phase::Timers, [this] { FireDue(); });
    }
    std::vector<Waiting> waiting_;
    const char* family_;
    std::string line_;
    engine::Runtime* runtime_ = nullptr;
    engine::Runtime::HookId hook_ = 0;
};

}  // namespace stackshot::framework
