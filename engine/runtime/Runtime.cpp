#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Guard.h"

namespace engine {
namespace {
// The runtime registry, the one state outside every runtime: which runtime is
// current, and the live ones newest first (to fall back on when the current one
// goes).
Runtime* g_current = nullptr;
Runtime* g_newest = nullptr;
constexpr int kUpdate = 0, kLate = 1, kFixed = 2;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Runtime::Runtime() : older_(g_newest) {
    if (older_) older_->newer_ = this;
    g_newest = g_current = this;
}

Runtime::~Runtime() {
    Runtime* outer = g_current;
    g_current = this;
    scenes_.UnloadAll();
    // Each service goes once it is out of the list, so that one it looks up as it
    // goes is found there, or made again and gone next.
    while (!services_.empty()) {
        serviceCache_.fill({});
        std::unique_ptr<ServiceBase> last = std::move(services_.back().second);
        services_.pop_back();
        last.reset();
    }
    // Leaves the registry wherever it stands in it, so that no runtime is left
    // pointing at this one, whatever order the runtimes go in.
    if (newer_) newer_->older_ = older_;
    else g_newest = older_;
    if (older_) older_->newer_ = newer_;
    g_current = outer == this ? g_newest : outer;
}

Runtime::CurrentScope::CurrentScope(Runtime* rt) : saved(g_current) { g_current = rt; }
Runtime::CurrentScope::~CurrentScope() { g_current = saved; }

Runtime& Runtime::Current() {
    if (!g_current) throw std::logic_error("no engine runtime exists");
    return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

Runtime::HookId Runtime::AddHook(Phase phase, std::function<void()> fn) {
    HookId id = nextHook_++;
    hooks_[static_cast<int>(phase)].push_back(std::make_unique<Hook>(Hook{id, std::move(fn)}));
    return id;
}

// A removed hook is only marked: it may be the one running right now.
void Runtime::RemoveHook(HookId id) {
    for (auto& list : hooks_)
        for (auto& h : list)
            if (h->id == id) h->removed = true;
}

void Runtime::RunHooks(Phase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    bool dead = false;
    for (size_t i = 0; i < list.size(); ++i) {
        Hook* h = list[i].get();
        if (!h->removed) Guarded("frame hook", h->fn);
        dead |= h->removed;
    }
    if (dead) std::erase_if(list, [](const std::unique_ptr<Hook>& h) { return h->removed; });
}

void Runtime::Enlist(Component& c) {
    static constexpr uint32_t kMasks[3] = {callback::Update, callback::LateUpdate, callback::FixedUpdate};
    for (int l = 0; l < 3; ++l) {
        if (!(c.callbacks_ & kMasks[l]) || c.slots_[l] >= 0) continue;
        c.slots_[l] = static_cast<int>(lists_[l].size());
        lists_[l].push_back(&c);
    }
    if (!c.started_ && !c.startQueued_) QueueStart(c);
}

void Runtime::Delist(Component& c) {
    for (int l = 0; l < 3; ++l) {
        if (c.slots_[l] < 0) continue;
        lists_[l][c.slots_[l]] = nullptr;
        c.slots_[l] = -1;
        listDirty_[l] = true;
    }
}

void Runtime::QueueStart(Component& c) {
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
}

void Runtime::Compact(int l) {
    if (!listDirty_[l]) return;
    auto& list = lists_[l];
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        list[i]->slots_[l] = static_cast<int>(out);
        list[out++] = list[i];
    }
    list.resize(out);
    listDirty_[l] = false;
}

void Runtime::RunList(int l) {
    auto& list = lists_[l];
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->started_) continue;
        if (l == kUpdate) Guarded("Update", [c] { c->Update(); });
        else if (l == kLate) Guarded("LateUpdate", [c] { c->LateUpdate(); });
        else Guarded("FixedUpdate", [c] { c->FixedUpdate(); });
    }
    Compact(l);
}

void Runtime::RunStarts() {
    startBatch_.swap(startQueue_);
    for (auto& ref : startBatch_) {
        Component* c = ref.Get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->activeAndEnabled_) continue;  // re-queued when enabled again
        c->started_ = true;
        if (c->callbacks_ & callback::Start) Guarded("Start", [c] { c->Start(); });
    }
    startBatch_.clear();
}

void Runtime::QueueDestroy(Object& target, bool isComponent) { destroyQueue_.emplace_back(&target, isComponent); }

void Runtime::DestroyPending() {
    while (!destroyQueue_.empty()) {
        destroyBatch_.swap(destroyQueue_);
        for (auto& [ref, isComponent] : destroyBatch_) {
            Object* o = ref.Get();
            if (!o) continue;  // already gone with its parent or its scene
            if (isComponent) static_cast<Component*>(o)->gameObject().RemoveComponentNow(*static_cast<Component*>(o));
            else GameObject::DestroyImmediate(*static_cast<GameObject*>(o));
        }
        destroyBatch_.clear();
    }
}

void Runtime::Step(float dt) {
    Runtime* outer = g_current;
    g_current = this;
    Clock& k = clock_;
    k.unscaledDeltaTime = dt;
    k.deltaTime = dt * k.timeScale;
    k.frameDeltaTime = k.deltaTime;
    k.time += k.deltaTime;
    k.unscaledTime += dt;
    ++k.frameCount;

    RunHooks(Phase::Input);

    fixedAccumulator_ += k.deltaTime;
    int steps = 0;
    while (fixedAccumulator_ >= k.fixedDeltaTime * 0.9999f && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= k.fixedDeltaTime;
        ++steps;
        k.inFixedStep = true;
        k.deltaTime = k.fixedDeltaTime;
        k.fixedTime += k.fixedDeltaTime;
        RunList(kFixed);
        RunHooks(Phase::FixedStep);
        RunHooks(Phase::Physics);
        k.inFixedStep = false;
        k.deltaTime = k.frameDeltaTime;
    }
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;  // drop what a stall left over

    RunStarts();
    RunList(kUpdate);
    RunHooks(Phase::Update);
    RunHooks(Phase::Sequences);
    RunHooks(Phase::Timers);
    RunHooks(Phase::Tweens);
    RunList(kLate);
    RunHooks(Phase::LateUpdate);
    scenes_.ProcessPending();
    DestroyPending();
    RunHooks(Phase::Render);
    RunHooks(Phase::EndOfFrame);
    g_current = outer;
}

}  // namespace engine
