/*
 * Switches a scene's objects on and off and tears them down. Start and Stop flip running_, which
 * roots read through ParentActive, then refresh each root. The destructor performs whatever part
 * of stopping and destroying is still left.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene::~Scene() {
    if (running_) Stop();
    DestroyAll();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

static GameObject* FindIn(GameObject& go, std::string_view name) {
    if (go.name() == name) return &go;
    for (auto* child : go.transform().children())
        if (auto* hit = FindIn(child->gameObject(), name)) return hit;
    return nullptr;
}

GameObject* Scene::Find(std::string_view name) const {
    for (auto& r : roots_)
        if (auto* hit = FindIn(*r, name)) return hit;
    return nullptr;
}

void Scene::Start() {
    running_ = true;
    loaded_ = true;
    // A root created by an Awake is visited too, but its flag is already current, so that refresh
    // returns at once.
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->RefreshHierarchy();
}

void Scene::Stop() {
    running_ = false;
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->RefreshHierarchy();
}

void Scene::DestroyAll() {
    for (size_t i = 0; i < roots_.size(); ++i) {
        roots_[i]->MarkDestroy();
        roots_[i]->DisableAll();
    }
    // Objects of other roots still exist during each OnDestroy; clear() frees them afterwards.
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->DestroyTree();
    roots_.clear();
    loaded_ = false;
}

}  // namespace engine
