/*
 * Stores icon models by sprite name and builds them from object hierarchies. FromObject() flattens
 * a hierarchy into parts, Add() files the result, and Find() looks it up after Base() has stripped
 * the grey suffix.
 */
#include "engine/render/IconBook.h"

#include "engine/render/MeshRenderer.h"
#include "engine/renderdata/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Exact and order-sensitive: the same parts listed in another order count as a change.
bool SameParts(const IconModel& a, const IconModel& b) {
    if (a.parts.size() != b.parts.size() || !(a.turn == b.turn)) return false;
    for (size_t i = 0; i < a.parts.size(); ++i)
        if (a.parts[i].mesh != b.parts[i].mesh || !(a.parts[i].model == b.parts[i].model) ||
            !(a.parts[i].color == b.parts[i].color))
            return false;
    return true;
}

// Starts from identity at the root, so the root's own position, rotation and scale are left out;
// each child's local transform is multiplied on the way down.
void Collect(const Transform& t, const Matrix4& toRoot, IconModel& out) {
    for (const MeshRenderer* r : t.gameObject().GetComponents<MeshRenderer>())
        out.parts.push_back({r->mesh, toRoot * Matrix4::TRS(r->meshOffset, Quaternion::Identity(), r->meshScale),
                             r->sharedMaterial ? r->sharedMaterial->color : Color::White()});
    for (const Transform* child : t.children())
        Collect(*child, toRoot * Matrix4::TRS(child->localPosition(), child->localRotation(), child->localScale()), out);
}

}  // namespace

// "coin_grey" gives "coin", while a bare "_grey" is returned whole. The result is a view into the
// caller's characters and must not outlive them.
std::string_view IconBook::Base(std::string_view sprite, bool* grey) {
    const bool g = sprite.size() > kGreySuffix.size() && sprite.substr(sprite.size() - kGreySuffix.size()) == kGreySuffix;
    if (grey) *grey = g;
    return g ? sprite.substr(0, sprite.size() - kGreySuffix.size()) : sprite;
}

void IconBook::Add(std::string sprite, IconModel model) {
    for (Entry& e : entries_)
        if (e.sprite == sprite) {
            if (SameParts(e.model, model)) return;
            e.model = std::move(model);
            ++e.version;
            return;
        }
    // Growing the vector can move the entries, so a pointer from Find() should not be kept across
    // this.
    entries_.push_back({std::move(sprite), std::move(model), 0});
}

const IconBook::Entry* IconBook::Find(std::string_view sprite) const {
    const std::string_view base = Base(sprite);
    for (const Entry& e : entries_)
        if (e.sprite == base) return &e;
    return nullptr;
}

IconModel IconBook::FromObject(const GameObject& root, Quaternion turn) {
    IconModel model;
    model.turn = turn;
    Collect(root.transform(), Matrix4::Identity(), model);
    return model;
}

}  // namespace engine
