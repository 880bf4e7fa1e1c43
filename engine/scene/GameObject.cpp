/*
 * Builds, activates and tears down the tree of scene objects. A new object is linked into its
 * parent or its scene's roots, then RefreshHierarchy carries the active state down to components
 * and children. Transform children are the list that gets walked, while ownedChildren_ holds the
 * lifetime, so both must change together. Teardown runs in a fixed order: mark, disable,
 * OnDestroy, then release of the memory.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Guard.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() {
    // Children and components go first, while this object is still whole.
    ownedChildren_.clear();
    components_.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent, bool active) {
    if (parent) return CreateIn(*parent->gameObject().scene(), std::move(name), parent, active);
    Scene* scene = Runtime::Current().scenes().SceneForNewObjects();
    if (!scene) throw std::logic_error("GameObject::Create: no scene is loaded");
    return CreateIn(*scene, std::move(name), nullptr, active);
}

GameObject& GameObject::CreateIn(Scene& scene, std::string name, Transform* parent, bool active) {
    auto owned = std::make_unique<GameObject>(std::move(name), &scene);
    GameObject& go = *owned;
    go.activeSelf_ = active;
    if (parent) {
        GameObject& p = parent->gameObject();
        // The parent's scene wins over the argument, so a tree never starts out split between two
        // scenes.
        go.scene_ = p.scene_;
        go.transform_.parent_ = parent;
        parent->children_.push_back(&go.transform_);
        p.ownedChildren_.push_back(std::move(owned));
    } else {
        scene.roots_.push_back(std::move(owned));
    }
    // No component exists yet, so this just settles the flag; Attach activates components added
    // later.
    go.RefreshHierarchy();
    return go;
}

bool GameObject::ParentActive() const {
    if (transform_.parent_) return transform_.parent_->gameObject().activeInHierarchy_;
    // A root depends on its scene, so objects built before the scene starts stay inactive and run
    // no callbacks.
    return scene_ && scene_->running_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshHierarchy();
}

void GameObject::RefreshHierarchy() {
    bool now = activeSelf_ && ParentActive();
    // Descendants depend on this flag alone, so an unchanged value ends the walk. A child switched
    // off by itself stays false when its parent wakes, and its subtree is not visited.
    if (now == activeInHierarchy_) return;
    // Stored before the loops because children read it through ParentActive.
    activeInHierarchy_ = now;
    // By index: a callback may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshActive();
    for (size_t i = 0; i < transform_.children_.size(); ++i) transform_.children_[i]->gameObject().RefreshHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component, uint32_t mask) {
    Component& c = *component;
    c.gameObject_ = this;
    c.callbacks_ = mask;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) c.RefreshActive();
}

void GameObject::DisableAll() {
    for (size_t i = 0; i < components_.size(); ++i) {
        // Set before the callbacks run, so GetComponent already skips this component during them.
        components_[i]->destroyed_ = true;
        components_[i]->RefreshActive();
    }
    activeInHierarchy_ = false;
    for (size_t i = 0; i < transform_.children_.size(); ++i) transform_.children_[i]->gameObject().DisableAll();
}

void GameObject::DestroyTree() {
    for (size_t i = 0; i < transform_.children_.size(); ++i) transform_.children_[i]->gameObject().DestroyTree();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // A component that never awoke gets no OnDestroy, but its destroy listeners still run.
        if (c.awoken_) Guarded("OnDestroy", [&c] { c.OnDestroy(); });
        c.RunDestroyListeners();
    }
}

void GameObject::MarkDestroy() {
    pendingDestroy_ = true;
    for (auto* child : transform_.children_) child->gameObject().MarkDestroy();
}

void GameObject::Destroy(GameObject& object) {
    // MarkDestroy flags the whole subtree, so a second request, or one for a child of a marked
    // object, queues nothing.
    if (object.pendingDestroy_) return;
    object.MarkDestroy();
    Runtime::Current().QueueDestroy(object, false);
}

void GameObject::Destroy(Component& component) {
    if (component.pendingDestroy_) return;
    component.pendingDestroy_ = true;
    Runtime::Current().QueueDestroy(component, true);
}

void GameObject::DestroyImmediate(GameObject& object) {
    object.MarkDestroy();
    object.DisableAll();
    object.DestroyTree();
    // Release ownership last: the owner's list may have changed during the callbacks.
    Transform* parent = object.transform_.parent_;
    if (parent) {
        auto& kids = parent->children_;
        kids.erase(std::remove(kids.begin(), kids.end(), &object.transform_), kids.end());
        auto& owned = parent->gameObject().ownedChildren_;
        auto it = std::find_if(owned.begin(), owned.end(), [&](auto& p) { return p.get() == &object; });
        if (it != owned.end()) {
            // Ownership moves out first, so the object dies at the end of this block, after the
            // erase has finished, and its destructor never runs in the middle of a vector change.
            auto hold = std::move(*it);
            owned.erase(it);
        }
    } else if (object.scene_) {
        auto& roots = object.scene_->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == &object; });
        if (it != roots.end()) {
            auto hold = std::move(*it);
            roots.erase(it);
        }
    }
}

// Follows the same order as tree teardown, for one component. The reference dangles once this
// returns if the component was in the list.
void GameObject::RemoveComponentNow(Component& component) {
    component.destroyed_ = true;
    component.RefreshActive();
    if (component.awoken_) Guarded("OnDestroy", [&component] { component.OnDestroy(); });
    component.RunDestroyListeners();
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == &component; });
    if (it != components_.end()) {
        auto hold = std::move(*it);
        components_.erase(it);
    }
}

}  // namespace engine
