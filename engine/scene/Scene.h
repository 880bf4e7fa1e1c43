#pragma once
// A loaded scene: a name, its build index and its root objects in order.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // A scene runs from the end of its load until its unload starts; objects in
    // a scene that does not run are never active in the hierarchy.
    bool isRunning() const { return running_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }
    // Room for `count` more roots, so that objects moved to the top later (a
    // bullet leaving its muzzle, a brick knocked off) allocate nothing.
    void ReserveRoots(size_t count) { roots_.reserve(roots_.size() + count); }

    // Depth-first search over the scene, roots in order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& root : roots_)
            if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& root : roots_) root->GetComponentsInChildren(out, includeInactive);
    }
    GameObject* Find(std::string_view name) const;  // first object with the name, depth first

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;

    void Start();  // running; Awake + OnEnable of every object, in hierarchy order
    void Stop();   // not running; OnDisable of every object
    void DestroyAll();

    std::string name_;
    int buildIndex_;
    bool running_ = false;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
