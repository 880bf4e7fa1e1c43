#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the
// ordered list of its children. World values come from the parent chain; each
// transform keeps its world pose until it or a parent changes, then works it out
// again from its parent's in the same order of products, so a kept pose has the
// same bits as one computed afresh.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/TransformJournal.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { Assign(localPosition_, p); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { Assign(localRotation_, q); }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { Assign(localRotation_, Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { Assign(localScale_, s); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    // The three world values at once, for readers that need them all (one look at
    // the kept pose instead of three).
    struct WorldValues {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    const WorldValues& world() const { return World(); }

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    Vector3 TransformPoint(Vector3 local) const;
    // Inline: setting a child's world position goes through its parent's, and most
    // parents (pools, holders) are at unit scale.
    Vector3 InverseTransformPoint(Vector3 world) const {
        const WorldValues& w = World();
        Vector3 v = w.rotation.Inverse() * (world - w.position);
        if (w.scale == Vector3::One()) return v;  // times 1 on each axis: the same bits
        return Unscale(v, w.scale);
    }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    void LookAt(Vector3 worldTarget, Vector3 up = Vector3::Up());
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }

    Transform* parent() const { return parent_; }
    // Moves the object under `parent` (nullptr: a root of its scene), at the end of
    // the parent's children. With worldPositionStays the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_[index]; }
    const std::vector<Transform*>& children() const { return children_; }
    // Room for `count` children, so parenting up to that many later allocates nothing.
    void ReserveChildren(size_t count);
    int GetSiblingIndex() const;
    // First direct child with this name; a path "a/b" walks down.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;

    // Change tracking. Every change of the local position, rotation or scale, or of
    // the parent, stamps the transform from its runtime's counter, which only grows.
    // worldVersion() is the newest stamp on the way to the root, so a reader that
    // kept the value it saw knows in O(depth) whether the world pose may differ.
    uint64_t version() const { return version_; }
    uint64_t worldVersion() const {
        uint64_t v = version_;
        for (const Transform* t = parent_; t; t = t->parent_) v = t->version_ > v ? t->version_ : v;
        return v;
    }
    // The current runtime's latest stamp.
    static uint64_t latestVersion();

    // The current runtime's transforms stamped since its journal was last cleared,
    // each once, in the order of their first change; a transform destroyed meanwhile
    // leaves a null entry. A reader that only cares about what moved (physics) walks
    // this instead of every object, then clears it. One reader: clearing is for everyone.
    static const std::vector<Transform*>& Journal();
    static void ClearJournal();
    bool InJournal() const { return journaled_; }

    // Colliders registered with a physics world on this object and below it. The
    // world keeps the count (CountColliders on this transform and every parent) and
    // reparenting carries it along, so walks for colliders skip empty subtrees.
    uint32_t collidersBelow() const { return collidersBelow_; }
    // Of those, the ones on this object itself.
    uint32_t collidersHere() const { return collidersHere_; }
    void CountColliders(int delta);
    // The id the world gave the last collider registered here: a hint, which the
    // world checks before use, to reach a lone collider without a look at components.
    uint32_t colliderHint() const { return colliderHint_; }
    void SetColliderHint(uint32_t id) { colliderHint_ = id; }

    // How many times an object of the current runtime took a new layer. A reader
    // that keeps layers (physics) knows from it whether any may have changed.
    static uint64_t layerChanges();

private:
    friend class GameObject;
    void ReassignScene(class Scene* scene);
    void Touch() {
        version_ = ++journal_->lastVersion;
        if (!worldStale_) MarkWorldStale();
        if (!journaled_) Enlist();
    }
    // Inline: a moving object joins on its first change in every step. The journal
    // has room for every live transform, so this never allocates.
    void Enlist() {
        journaled_ = true;
        journalIndex_ = static_cast<uint32_t>(journal_->changed.size());
        journal_->changed.push_back(this);
    }
    void CountBelow(int delta);  // collidersBelow on this and every parent
    void LayerChanged() {
        ++journal_->layerChanges;
        Touch();
    }
    // A stale transform has only stale transforms below it, so marking stops at
    // the first one already marked.
    void MarkWorldStale();
    const WorldValues& World() const {
        if (worldStale_) RefreshWorld();
        return world_;
    }
    void RefreshWorld() const;
    static Vector3 Unscale(Vector3 v, Vector3 scale);  // v divided by scale, 0 where a factor is 0
    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;  // rewriting the same value is not a move
        field = value;
        Touch();
    }

    TransformJournal* journal_;  // the runtime's it was made in
    GameObject* owner_;
    Transform* parent_ = nullptr;
    uint64_t version_;  // next to parent_: the world-version walk reads both
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    bool journaled_ = false;
    mutable bool worldStale_ = true;
    // Every child is stale (a new child is made stale; one that works its pose
    // out again clears this on its parent), so marking need not look at them.
    mutable bool childrenStale_ = false;
    uint32_t journalIndex_ = 0;
    uint32_t collidersBelow_ = 0;
    uint32_t collidersHere_ = 0;
    uint32_t colliderHint_ = 0;
    mutable WorldValues world_;
};

}  // namespace engine
