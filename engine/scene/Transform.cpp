/*
 * Stores local values and works out world poses only when they are read. A changed local value
 * goes through Assign to Touch, which stamps the transform, marks the poses of its subtree stale
 * and enters it in the journal once. A child's world pose is rebuilt by RefreshWorld, which asks
 * the parent first. SetParent moves the object between owner lists and carries its collider count,
 * scene and, if asked, world pose along.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// A zero or nearly zero scale gives 0 instead of a huge or infinite factor: 4 gives 0.25, 0 gives
// 0.
float SafeInverse(float v) { return std::fabs(v) < 1e-12f ? 0.0f : 1.0f / v; }
}  // namespace

// Each transform is listed at most once, so room for all of them (made as they
// are created, at load) means that no step grows the journal.
Transform::Transform(GameObject& owner)
    : journal_(&Runtime::Current().transforms()), owner_(&owner), version_(++journal_->lastVersion) {
    if (++journal_->live > journal_->changed.capacity()) journal_->changed.reserve(2 * journal_->live);
}

Transform::~Transform() {
    --journal_->live;
    // The entry is nulled, not erased, because erasing would shift the entries behind it and make
    // their journalIndex_ wrong.
    if (journaled_) journal_->changed[journalIndex_] = nullptr;
}

uint64_t Transform::latestVersion() { return Runtime::Current().transforms().lastVersion; }

const std::vector<Transform*>& Transform::Journal() { return Runtime::Current().transforms().changed; }

void Transform::ClearJournal() {
    std::vector<Transform*>& changed = Runtime::Current().transforms().changed;
    // With the flag left set, a transform would not be enlisted on its next change, and its
    // destructor would write to an index that is gone.
    for (Transform* t : changed)
        if (t) t->journaled_ = false;
    changed.clear();
}

uint64_t Transform::layerChanges() { return Runtime::Current().transforms().layerChanges; }

void Transform::CountColliders(int delta) {
    collidersHere_ += static_cast<uint32_t>(delta);
    CountBelow(delta);
}

void Transform::CountBelow(int delta) {
    for (Transform* t = this; t; t = t->parent_) t->collidersBelow_ += static_cast<uint32_t>(delta);
}

void Transform::MarkWorldStale() {
    worldStale_ = true;
    if (childrenStale_) return;  // nothing below was read since: a moving bullet's models
    for (Transform* child : children_)
        if (!child->worldStale_) child->MarkWorldStale();
    childrenStale_ = true;
}

// From the parent's kept pose: the same products, in the same order, as a walk
// from the root would make.
void Transform::RefreshWorld() const {
    if (!parent_) {
        world_ = {localPosition_, localRotation_, localScale_};
    } else {
        // World() refreshes a stale parent first, so the call climbs as far as poses are stale. A
        // parent at x = 10 with scale 2 and no rotation puts local x = 1 at world x = 12.
        const WorldValues& p = parent_->World();
        world_.position = p.position + p.rotation * Vector3::Scale(p.scale, localPosition_);
        world_.rotation = p.rotation * localRotation_;
        world_.scale = Vector3::Scale(p.scale, localScale_);
    }
    worldStale_ = false;
    // This child is fresh again, so the parent's next marking must look at its children; with the
    // flag left set it would stop early and this pose would stay outdated.
    if (parent_) parent_->childrenStale_ = false;
}

Vector3 Transform::position() const { return parent_ ? World().position : localPosition_; }

void Transform::SetPosition(Vector3 p) { Assign(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const { return parent_ ? World().rotation : localRotation_; }

void Transform::SetRotation(Quaternion q) {
    Assign(localRotation_, parent_ ? (parent_->rotation().Inverse() * q).Normalized() : q);
}

Vector3 Transform::lossyScale() const { return parent_ ? World().scale : localScale_; }

Vector3 Transform::TransformPoint(Vector3 local) const {
    const WorldValues& w = World();
    return w.position + w.rotation * Vector3::Scale(w.scale, local);
}

Vector3 Transform::Unscale(Vector3 v, Vector3 s) {
    return {v.x * SafeInverse(s.x), v.y * SafeInverse(s.y), v.z * SafeInverse(s.z)};
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 d = target - position();
    if (d.SqrMagnitude() > 1e-10f) SetRotation(Quaternion::LookRotation(d, up));
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& k = parent_->children_;
        return static_cast<int>(std::find(k.begin(), k.end(), this) - k.begin());
    }
    if (Scene* s = owner_->scene()) {
        auto roots = s->GetRootGameObjects();
        return static_cast<int>(std::find(roots.begin(), roots.end(), owner_) - roots.begin());
    }
    return 0;
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto* child : children_) {
        if (child->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // A miss below one child doesn't end the search: with two children named a, the path a/b
        // also tries the second.
        if (auto* t = child->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::ReserveChildren(size_t count) {
    children_.reserve(count);
    owner_->ownedChildren_.reserve(count);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Parenting under itself or a descendant would close a loop, and walks up the parent chain
    // would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // Read before the links change, since these values come from the old parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();

    // Take ownership out of the old place.
    std::unique_ptr<GameObject> owned;
    const uint32_t colliders = collidersBelow_;
    if (parent_) {
        if (colliders) parent_->CountBelow(-static_cast<int>(colliders));
        auto& kids = parent_->children_;
        kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
        auto& list = parent_->owner_->ownedChildren_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == owner_; });
        // The pointer must be moved out before the erase, which would otherwise destroy the object
        // being moved.
        owned = std::move(*it);
        list.erase(it);
    } else {
        auto& roots = owner_->scene()->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == owner_; });
        owned = std::move(*it);
        roots.erase(it);
    }

    parent_ = parent;
    // A new stamp is needed even if the local values stay: it is above all earlier ones, so
    // worldVersion() rises also under a parent with older stamps.
    Touch();
    if (parent) {
        if (colliders) parent->CountBelow(static_cast<int>(colliders));
        parent->children_.push_back(this);
        parent->childrenStale_ = false;
        parent->owner_->ownedChildren_.push_back(std::move(owned));
        if (parent->owner_->scene() != owner_->scene()) ReassignScene(parent->owner_->scene());
    } else {
        owner_->scene()->roots_.push_back(std::move(owned));
    }

    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::One();
        // World scale 2 under a parent of scale 4 gives local 0.5; on an axis where the parent's
        // scale is 0, the local scale becomes 0.
        Assign(localScale_, Vector3{ws.x * SafeInverse(ps.x), ws.y * SafeInverse(ps.y), ws.z * SafeInverse(ps.z)});
    }
    owner_->RefreshHierarchy();
}

}  // namespace engine

namespace engine {
void Transform::ReassignScene(Scene* scene) {
    owner_->scene_ = scene;
    for (auto* child : children_) child->ReassignScene(scene);
}
}  // namespace engine
