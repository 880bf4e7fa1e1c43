/*
 * Turns level layout data into scene objects through a registry of kinds. Reading a layout looks
 * up each object's kind and lets it read its own settings; building later hands those settings
 * back to the same kind. Both steps depend on the kinds having been registered first.
 */
#include "game/levels/LevelLayout.h"

#include "engine/assets/JsonReader.h"
#include "engine/math/MathJson.h"
#include "engine/scene/GameObject.h"
#include "game/levels/EnvironmentRoot.h"

namespace stackshot {
namespace {
// Created on first use, so a kind can be registered during static initialisation whatever the
// order of the source files.
std::vector<LayoutKind>& Kinds() {
    static std::vector<LayoutKind> kinds;
    return kinds;
}
}  // namespace

void LayoutKinds::Register(LayoutKind kind) {
    for (auto& k : Kinds())
        if (k.name == kind.name) {
            // A known name is replaced in place, which keeps names unique.
            k = std::move(kind);
            return;
        }
    // Growing the vector may move its elements, and PlacedObject::type points into it, so register
    // kinds before reading layouts.
    Kinds().push_back(std::move(kind));
}

const LayoutKind* LayoutKinds::Find(const std::string& name) {
    for (auto& k : Kinds())
        if (k.name == name) return &k;
    return nullptr;
}

std::string LayoutKinds::Names() {
    std::string out;
    for (auto& k : Kinds()) out += (out.empty() ? "" : ", ") + k.name;
    return out.empty() ? "none registered" : out;
}

void ReadJson(const engine::JsonReader& r, PlacedObject& o) {
    r.Required("kind", o.kind);
    r.Optional("name", o.name);
    r.Optional("position", o.position);
    r.Optional("rotation", o.rotation);
    if (o.name.empty()) o.name = o.kind;
    o.type = LayoutKinds::Find(o.kind);
    if (!o.type) {
        // The rest of the object cannot be checked without its kind.
        for (auto& key : r.Keys()) (void)key;
        r.Invalid("kind", "unknown object kind \"" + o.kind + "\" (known: " + LayoutKinds::Names() + ")");
        return;
    }
    // The kind gets the same reader, so its own fields sit beside the common ones such as
    // position.
    o.settings = o.type->read(r);
}

void LoadLevelLayout(LevelLayout& layout, engine::JsonReader& r) {
    r.Required("scene", layout.scene);
    r.Optional("environment", layout.environment);
    r.Optional("length", layout.length);
    r.Optional("objects", layout.objects);
    if (layout.length <= 0) r.Invalid("length", "expected a track length above 0");
}

void BuildLevelScene(const LevelLayout& layout) {
    auto& root = engine::GameObject::Create(layout.environment);
    root.AddComponent<EnvironmentRoot>();
    // Objects whose kind is unknown or has no build function are passed over.
    for (auto& o : layout.objects)
        if (o.type && o.type->build) o.type->build(o, root.transform());
}

}  // namespace stackshot
