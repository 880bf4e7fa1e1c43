#pragma once
// Helpers shared by the layout kinds' readers and builders.
#include <functional>
#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/renderdata/MeshKind.h"
#include "game/levels/LevelLayout.h"

namespace engine {
class BlobShadow;
class BoxCollider;
class GameObject;
class JsonReader;
class MeshRenderer;
class TextMesh;
class Transform;
}  // namespace engine

namespace stackshot {

// Wide enough to cover everywhere the runner can go between its side limits.
inline constexpr float kTrackWidth = 9.6f;

// ` (Kind "name")`, so that a range error names the object as well as the field.
std::string ObjectLabel(const engine::JsonReader& reader);

// The placed object's root, made inactive: the kind sets every field before
// anything of it wakes, then activates it.
engine::GameObject& PlaceInactive(const PlacedObject& object, engine::Transform& root, const char* tag = nullptr);

// Puts the object on the named physics layer; an unknown name leaves it where it is.
void SetLayerByName(engine::GameObject& go, const char* layer);

// A box collider standing on the object's origin (bottom at y 0).
engine::BoxCollider& StandingBox(engine::GameObject& go, engine::Vector3 size, bool trigger);

// A stand-in mesh with its own material of `color` (and a named texture).
engine::MeshRenderer& Mesh(engine::GameObject& go, engine::MeshKind kind, engine::Vector3 scale, engine::Vector3 offset,
                           engine::Color color, const char* texture = "");

// A label in the world, turned to the camera, at `at` below `parent`.
engine::TextMesh& Label(engine::GameObject& parent, const char* name, engine::Vector3 at, int fontSize,
                        engine::Color color = engine::Color::White());

// A soft shadow on the track under the object (see engine::BlobShadow).
engine::BlobShadow& GroundShadow(engine::GameObject& go, float radius, float darkness = 0.45f, float fadeHeight = 1.0f);

// Registers a kind whose object (built inactive by `build`) wakes once it is complete.
// `fields` lists what `read` reads, for the guide.
template <class T>
void RegisterBuiltKind(std::string name, engine::GameObject& (*build)(const PlacedObject&, const T&, engine::Transform&),
                       std::function<void(const engine::JsonReader&, T&)> read, std::vector<engine::FieldDoc> fields = {});

// Registers a kind whose fields are read by its rule table (engine/assets/FieldRules.h),
// each problem naming the object, and listed by it in the guide; `check` then
// reads or checks what a table cannot (a rule between fields).
template <class T>
using KindCheck = std::function<void(const engine::JsonReader&, T&)>;
template <class T>
void RegisterRuledKind(std::string name, std::function<void(const PlacedObject&, const T&, engine::Transform&)> build,
                       const std::vector<engine::FieldRule<T>>& rules, KindCheck<T> check = {});
// The same for a kind built inactive, as RegisterBuiltKind.
template <class T>
void RegisterBuiltKind(std::string name, engine::GameObject& (*build)(const PlacedObject&, const T&, engine::Transform&),
                       const std::vector<engine::FieldRule<T>>& rules, KindCheck<T> check = {});

}  // namespace stackshot

#include "engine/scene/GameObject.h"

namespace stackshot {

template <class T>
void RegisterBuiltKind(std::string name, engine::GameObject& (*build)(const PlacedObject&, const T&, engine::Transform&),
                       std::function<void(const engine::JsonReader&, T&)> read, std::vector<engine::FieldDoc> fields) {
    RegisterLayoutKind<T>(
        std::move(name),
        [build](const PlacedObject& o, const T& s, engine::Transform& root) { build(o, s, root).SetActive(true); },
        std::move(read), std::move(fields));
}

template <class T>
void RegisterRuledKind(std::string name, std::function<void(const PlacedObject&, const T&, engine::Transform&)> build,
                       const std::vector<engine::FieldRule<T>>& rules, KindCheck<T> check) {
    RegisterLayoutKind<T>(
        std::move(name), std::move(build),
        [rules, check = std::move(check)](const engine::JsonReader& r, T& s) {
            engine::ReadFields(r, s, rules, ObjectLabel(r));
            if (check) check(r, s);
        },
        engine::DocsOf(rules));
}

template <class T>
void RegisterBuiltKind(std::string name, engine::GameObject& (*build)(const PlacedObject&, const T&, engine::Transform&),
                       const std::vector<engine::FieldRule<T>>& rules, KindCheck<T> check) {
    RegisterRuledKind<T>(
        std::move(name),
        [build](const PlacedObject& o, const T& s, engine::Transform& root) { build(o, s, root).SetActive(true); }, rules,
        std::move(check));
}

}  // namespace stackshot
