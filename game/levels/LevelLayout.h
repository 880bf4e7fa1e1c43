#pragma once
// A level scene as data: the track objects placed by kind with their settings.
// Each kind registers how its settings are read (so bad data fails at load,
// naming the file, the object and the field) and how its object is built.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldRules.h"
#include "engine/math/Vector.h"

namespace engine {
class JsonReader;
class Transform;
}  // namespace engine

namespace stackshot {

struct PlacedObject;

struct LayoutKind {
    std::string name;
    // Reads the kind's own fields; the result is handed back to `build`.
    std::function<std::shared_ptr<const void>(const engine::JsonReader&)> read;
    std::function<void(const PlacedObject&, engine::Transform& root)> build;
    // The kind's own fields as the designers' guide lists them: its rule table.
    std::vector<engine::FieldDoc> fields;
};

struct PlacedObject {
    std::string kind;
    std::string name;  // object name in the scene (default: the kind)
    engine::Vector3 position{};
    engine::Vector3 rotation{};              // Euler degrees
    std::shared_ptr<const LayoutKind> type;  // the kind it was read as
    std::shared_ptr<const void> settings;

    template <class T>
    const T& Settings() const {
        return *static_cast<const T*>(settings.get());
    }
};

// The kinds the current runtime reads layouts with: each runtime that loads
// layouts registers them at its boot. A kind registered again replaces the
// earlier one for every layout read after.
class LayoutKinds {
public:
    static void Register(LayoutKind kind);
    static std::shared_ptr<const LayoutKind> Find(const std::string& name);
    static std::string Names();                   // for messages
    static std::vector<const LayoutKind*> All();  // in the order they registered
};

// Registers a kind whose settings are a T read by `read`; `fields` lists them.
template <class T>
void RegisterLayoutKind(std::string name, std::function<void(const PlacedObject&, const T&, engine::Transform&)> build,
                        std::function<void(const engine::JsonReader&, T&)> read, std::vector<engine::FieldDoc> fields = {}) {
    LayoutKinds::Register(LayoutKind{
        std::move(name),
        [read](const engine::JsonReader& r) -> std::shared_ptr<const void> {
            auto settings = std::make_shared<T>();
            read(r, *settings);
            return settings;
        },
        [build](const PlacedObject& o, engine::Transform& root) { build(o, o.Settings<T>(), root); }, std::move(fields)});
}

class LevelLayout : public engine::Asset {
public:
    std::string scene;  // the level scene this lays out ("Level1")
    std::string environment = "Environment";
    float length = 200;  // track length, for the floor and the camera's range
    std::vector<PlacedObject> objects;
};

void ReadJson(const engine::JsonReader& reader, PlacedObject& object);
void LoadLevelLayout(LevelLayout& layout, engine::JsonReader& reader);
// The rules of the plain fields, which the readers go by (engine/assets/FieldRules.h);
// each kind's own settings are read by the kind.
const std::vector<engine::FieldRule<LevelLayout>>& LevelLayoutFields();
const std::vector<engine::FieldRule<PlacedObject>>& PlacedObjectFields();

// Fills a level scene from its layout: the environment root, then every object.
void BuildLevelScene(const LevelLayout& layout);

}  // namespace stackshot
