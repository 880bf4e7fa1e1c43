#include "game/levels/LevelLayout.h"

#include "engine/assets/FieldRules.h"
#include "engine/assets/MathJson.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/levels/EnvironmentRoot.h"

namespace stackshot {
namespace {
// The current runtime's kinds, in the order they registered. Each is shared
// with the objects read as it: a layout keeps the kinds it was read with, so it
// builds in a runtime of its own as well (the level checks).
struct KindTable {
    std::vector<std::shared_ptr<const LayoutKind>> kinds;
};

std::vector<std::shared_ptr<const LayoutKind>>& Kinds() { return engine::Runtime::Get<KindTable>().kinds; }
}  // namespace

void LayoutKinds::Register(LayoutKind kind) {
    auto shared = std::make_shared<const LayoutKind>(std::move(kind));
    for (auto& k : Kinds())
        if (k->name == shared->name) {
            k = std::move(shared);
            return;
        }
    Kinds().push_back(std::move(shared));
}

std::shared_ptr<const LayoutKind> LayoutKinds::Find(const std::string& name) {
    for (auto& k : Kinds())
        if (k->name == name) return k;
    return nullptr;
}

std::vector<const LayoutKind*> LayoutKinds::All() {
    std::vector<const LayoutKind*> all;
    for (auto& k : Kinds()) all.push_back(k.get());
    return all;
}

std::string LayoutKinds::Names() {
    std::string out;
    for (auto& k : Kinds()) out += (out.empty() ? "" : ", ") + k->name;
    return out.empty() ? "none registered" : out;
}

namespace {
// Where an object may stand: across and above the track within a few track
// widths, along it from a little behind the start to the longest track.
constexpr double kLongestTrack = 10'000;
constexpr engine::Range kPosition[] = {engine::Between(-50, 50), engine::Between(-50, 50),
                                       engine::Between(-100, kLongestTrack)};
}  // namespace

const std::vector<engine::FieldRule<PlacedObject>>& PlacedObjectFields() {
    using O = PlacedObject;
    static const std::vector<engine::FieldRule<O>> rules = {
        {.name = "kind", .member = &O::kind, .required = true, .purpose = "what the object is (a registered kind)"},
        {.name = "name", .member = &O::name, .purpose = "the object's name in the scene (default: its kind)"},
        {.name = "position",
         .member = &O::position,
         .purpose = "where it stands on the track: x across, z along",
         .coordinates = kPosition},
        {.name = "rotation",
         .member = &O::rotation,
         .purpose = "its turn in degrees about x, y and z",
         .range = engine::Between(-3600, 3600)},
    };
    return rules;
}

const std::vector<engine::FieldRule<LevelLayout>>& LevelLayoutFields() {
    using L = LevelLayout;
    static const std::vector<engine::FieldRule<L>> rules = {
        {.name = "scene", .member = &L::scene, .required = true, .purpose = "the level scene this lays out"},
        {.name = "environment", .member = &L::environment, .purpose = "name of the scene's root object"},
        {.name = "length",
         .member = &L::length,
         .purpose = "track length, for the floor and the camera's range",
         .range = engine::Between(1, kLongestTrack)},
    };
    return rules;
}

void ReadJson(const engine::JsonReader& r, PlacedObject& o) {
    engine::ReadFields(r, o, PlacedObjectFields());
    if (o.name.empty()) o.name = o.kind;
    o.type = LayoutKinds::Find(o.kind);
    if (!o.type) {
        // The rest of the object cannot be checked without its kind.
        for (auto& key : r.Keys()) (void)key;
        r.Invalid("kind", "unknown object kind \"" + o.kind + "\" (known: " + LayoutKinds::Names() + ")");
        return;
    }
    o.settings = o.type->read(r);
}

void LoadLevelLayout(LevelLayout& layout, engine::JsonReader& r) {
    engine::ReadFields(r, layout, LevelLayoutFields());
    r.Optional("objects", layout.objects);
}

void BuildLevelScene(const LevelLayout& layout) {
    auto& root = engine::GameObject::Create(layout.environment);
    root.AddComponent<EnvironmentRoot>();
    // Objects whose kind is unknown or has no build function are passed over.
    for (auto& o : layout.objects)
        if (o.type && o.type->build) o.type->build(o, root.transform());
}

}  // namespace stackshot
