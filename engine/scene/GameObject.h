#pragma once
// Scene objects: a name, a tag, a physics layer, an active flag, a transform and
// components. Objects are owned by their parent (or, as roots, by their scene).
//
// Activation rules (see Component.h for the callbacks):
// - An object is active in the hierarchy when it and every parent are active and
//   its scene is running. Creating an object inactive runs nothing until it is
//   first activated, then Awake + OnEnable of each component, parents before children.
// - SetActive(false) runs OnDisable of every enabled component below, parents first.
// - Destroy() is deferred to the frame's destroy phase; DestroyImmediate() is not.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    // Creates an object under `parent`, or as a root of the active scene (or of
    // `scene` when given). It is active unless `active` is false.
    static GameObject& Create(std::string name, Transform* parent = nullptr, bool active = true);
    static GameObject& CreateIn(Scene& scene, std::string name, Transform* parent = nullptr, bool active = true);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // A new layer counts as a move of the transform, so physics looks again.
    void SetLayer(int layer) {
        if (layer_ == layer) return;
        layer_ = layer;
        transform_.LayerChanged();
    }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroying() const { return pendingDestroy_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c), CallbackMaskOf<T>());
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Depth first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : transform_.children_)
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (auto* child : transform_.children_) child->gameObject().GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->transform_.parent_ ? &o->transform_.parent_->gameObject() : nullptr)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    static void DestroyImmediate(GameObject& object);
    void RemoveComponentNow(Component& component);  // OnDisable, OnDestroy, freed

private:
    friend class Transform;
    friend class Scene;
    friend class Runtime;
    friend class Component;

    void Attach(std::unique_ptr<Component> component, uint32_t mask);
    void RefreshHierarchy();  // recomputes activeInHierarchy below, running callbacks
    void DisableAll();        // OnDisable for every active component below
    void DestroyTree();       // OnDestroy below, children first
    bool ParentActive() const;
    void MarkDestroy();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> ownedChildren_;
};

}  // namespace engine
