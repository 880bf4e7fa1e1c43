#pragma once
// The build list and scene loading. Scene contents come from builders
// registered by name (scenes are code or data read by code); a builder fills a
// scene that is not yet running, so every object exists before the first Awake.
//
// Loads are asynchronous: LoadSceneAsync returns at once and the load completes
// in the scene-load phase of the next frame. A single-mode load first unloads
// every loaded scene (OnDisable, then OnDestroy of all their objects), then
// builds and starts the new scene. A scene stops running when its unload starts,
// before its first OnDisable (in a single-mode load every scene does), so what
// its objects are told from then on may be told apart from a mid-game disable. Additive loads keep what is loaded.
// Unloads are asynchronous the same way.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ListenerList.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    bool isDone() const { return done_; }
    // Runs once the operation is done (at once if it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

private:
    friend class SceneManager;
    void Complete();
    bool done_ = false;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using Listener = std::function<void(Scene&)>;

    SceneManager() = default;
    ~SceneManager();

    // The build list: scene names in build-index order.
    void SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& BuildList() const { return buildList_; }
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    // A builder for one scene name, or a fallback for any name in the build list.
    void RegisterBuilder(const std::string& name, Builder builder);
    void SetFallbackBuilder(Builder builder) { fallback_ = std::move(builder); }

    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Synchronous single-mode load, for start-up and tests.
    Scene& LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    Scene* GetSceneByName(const std::string& name) const;
    Scene* GetSceneByBuildIndex(int index) const;
    // Where GameObject::Create puts a new root: the scene being built, else the active scene.
    Scene* SceneForNewObjects() const { return building_ ? building_ : GetActiveScene(); }
    Scene* GetActiveScene() const { return scenes_.empty() ? nullptr : scenes_.front().get(); }
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene& GetSceneAt(int i) const { return *scenes_[i]; }
    bool HasPendingOperations() const { return !pending_.empty(); }

    // Called after a scene starts / as its unload starts, under ListenerList's rule
    // for listeners added during a call (a loaded listener may add another).
    void AddLoadedListener(Listener l) { loadedListeners_.Add(std::move(l)); }
    void AddUnloadedListener(Listener l) { unloadedListeners_.Add(std::move(l)); }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& s : scenes_)
            if (auto* t = s->FindObjectOfType<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& s : scenes_) s->FindObjectsOfType(out, includeInactive);
        return out;
    }

    // Runs the pending operations (the runtime's scene-load phase).
    void ProcessPending();
    void UnloadAll();

private:
    struct Pending {
        enum Kind { Load, Unload } kind;
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        long frame;
    };
    Scene& DoLoad(const std::string& name, LoadSceneMode mode);
    void DoUnload(Scene& scene);
    int BuildIndexOf(const std::string& name) const;

    std::vector<std::string> buildList_;
    std::vector<std::pair<std::string, Builder>> builders_;
    Builder fallback_;
    Scene* building_ = nullptr;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Pending> pending_;
    ListenerList<Scene&> loadedListeners_, unloadedListeners_;
};

}  // namespace engine
