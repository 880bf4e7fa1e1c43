#pragma once
// Helpers shared by the layout kinds' readers and builders.
#include <string>

#include "engine/math/Vector.h"

namespace engine {
class BoxCollider;
class GameObject;
class JsonReader;
class Transform;
}  // namespace engine

namespace stackshot {

struct PlacedObject;

// ` (Kind "name")`, so that a range error names the object as well as the field.
std::string ObjectLabel(const engine::JsonReader& reader);

// The placed object's root, made inactive: the kind sets every field before
// anything of it wakes, then activates it.
engine::GameObject& PlaceInactive(const PlacedObject& object, engine::Transform& root, const char* tag = nullptr);

// A box collider standing on the object's origin (bottom at y 0).
engine::BoxCollider& StandingBox(engine::GameObject& go, engine::Vector3 size, bool trigger);

}  // namespace stackshot
