/*
 * Loads and unloads scenes, either at once or through a queue that ProcessPending drains. Requests
 * carry the frame they were made in and wait for a later one. DoLoad builds a scene, starts it and
 * then tells the listeners; unloading stops it, tells the listeners and then destroys its objects.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/base/Log.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (done_) fn(*this);
    else completed_.push_back(std::move(fn));
}

void AsyncOperation::Complete() {
    done_ = true;
    // The list is moved out before the calls. A callback that registers another finds done_ set,
    // so the new one runs at once and the loop's vector stays untouched.
    auto list = std::move(completed_);
    completed_.clear();
    for (auto& fn : list) fn(*this);
}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) {
    for (auto& b : builders_)
        if (b.first == name) {
            b.second = std::move(builder);
            return;
        }
    builders_.emplace_back(name, std::move(builder));
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int index) const {
    for (auto& s : scenes_)
        if (s->buildIndex() == index) return s.get();
    return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (BuildIndexOf(name) < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build list");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Stamped with the current frame, which keeps the queue in frame order as entries are
    // appended.
    pending_.push_back({Pending::Load, name, mode, op, Runtime::Current().clock().frameCount});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    if (!GetSceneByName(name)) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({Pending::Unload, name, LoadSceneMode::Additive, op, Runtime::Current().clock().frameCount});
    return op;
}

Scene& SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { return DoLoad(name, mode); }

void SceneManager::ProcessPending() {
    long frame = Runtime::HasCurrent() ? Runtime::Current().clock().frameCount : 0;
    // Requests made in this frame complete in the next one.
    size_t due = 0;
    while (due < pending_.size() && pending_[due].frame < frame) ++due;
    // The count stops at the first request that is too recent: with frames 7, 7, 8 queued and
    // frame 8 running, two are due.
    if (due == 0) return;
    // Moved out of the queue first, since builders and callbacks may queue more requests while the
    // batch runs.
    std::vector<Pending> batch(std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.begin() + due));
    pending_.erase(pending_.begin(), pending_.begin() + due);
    for (auto& p : batch) {
        if (p.kind == Pending::Load) {
            DoLoad(p.name, p.mode);
        } else if (Scene* s = GetSceneByName(p.name)) {
            DoUnload(*s);
        }
        // An unload completes even if its scene is already gone, for example through a single-mode
        // load earlier in the batch.
        p.op->Complete();
    }
}

Scene& SceneManager::DoLoad(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) UnloadAll();
    // Listed before it is built, so lookups by name find it during the build. The index is -1 for
    // a name outside the build list.
    scenes_.push_back(std::make_unique<Scene>(name, BuildIndexOf(name)));
    Scene& scene = *scenes_.back();
    Builder* builder = nullptr;
    for (auto& b : builders_)
        if (b.first == name) builder = &b.second;
    if (!builder && fallback_) builder = &fallback_;
    // While this is set, GameObject::Create puts new roots in this scene instead of the active
    // one.
    building_ = &scene;
    try {
        if (builder) (*builder)(scene);
    } catch (...) {
        building_ = nullptr;
        throw;
    }
    building_ = nullptr;
    scene.Start();
    loadedListeners_.Call(scene);
    return scene;
}

void SceneManager::DoUnload(Scene& scene) {
    scene.Stop();
    // Called between Stop and DestroyAll, so listeners can still reach the scene's objects.
    unloadedListeners_.Call(scene);
    scene.DestroyAll();
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == &scene; });
    if (it != scenes_.end()) {
        auto hold = std::move(*it);
        scenes_.erase(it);
    }
}

void SceneManager::UnloadAll() {
    // Every scene stops before any is destroyed, as one unload: none runs any more
    // while the first one's objects are told they are disabled.
    for (auto& s : scenes_) s->running_ = false;
    for (auto& s : scenes_) s->Stop();
    for (auto& s : scenes_) unloadedListeners_.Call(*s);
    for (auto& s : scenes_) s->DestroyAll();
    scenes_.clear();
}

}  // namespace engine
