/*
 * Gives the tests a set of loadable types and the functions that fill them from JSON. LoadThing
 * does the reading for a Thing, and the reader reaches Point and Level through their ReadJson
 * overloads. LoadThing can be called directly with a reader, or through a database once
 * RegisterTestTypes has run. Optional fields absent from the JSON keep their initializers.
 */
#pragma once
// A small asset type that reads one field of every kind JsonReader supports.
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonReader.h"

namespace stackshot::test {
using namespace engine;

enum class Material { Stone, Wood };

// Readable through the ADL hook, as another module's type would be: [x, y] or {"x", "y"}.
struct Point {
    int x = 0;
    int y = 0;
};
inline void ReadJson(const JsonReader& reader, Point& point) {
    if (reader.Json().is_array()) {
        // Checked before the elements so that [1] is reported as a whole, not as a missing second
        // element.
        if (reader.Size() != 2) reader.Fail("[x, y]");
        reader.Element(0, point.x);
        reader.Element(1, point.y);
    } else {
        reader.Required("x", point.x);
        reader.Required("y", point.y);
    }
}

struct Level {
    std::string title;
    int stickmen = 5;
};
inline void ReadJson(const JsonReader& reader, Level& level) {
    reader.Required("title", level.title);
    reader.Optional("stickmen", level.stickmen);
}

struct Thing : Asset {
    int count = 0;
    float speed = 1.5f;
    bool enabled = false;
    std::string label = "none";
    std::vector<int> scores;
    Material material = Material::Stone;
    Point spawn;
    std::vector<Level> levels;
    int depth = 0;  // from the nested object "inner"
    Thing* next = nullptr;
    std::vector<Thing*> friends;
};

struct Marker : Asset {};

inline void LoadThing(Thing& thing, const JsonReader& reader) {
    reader.Optional("count", thing.count);
    // Runs whether or not the JSON has a count, on whatever the member holds. Invalid takes the
    // full wording, whereas Fail is given only the expected part.
    if (thing.count < 0) reader.Invalid("count", "expected a count of at least 0, got " + std::to_string(thing.count));
    reader.Optional("speed", thing.speed);
    reader.Optional("enabled", thing.enabled);
    reader.Optional("label", thing.label);
    reader.Optional("scores", thing.scores);
    reader.OptionalEnum("material", thing.material, {{"Stone", Material::Stone}, {"Wood", Material::Wood}});
    reader.Optional("spawn", thing.spawn);
    reader.Optional("levels", thing.levels);
    // The depth is required only once "inner" exists; without it the member keeps its value.
    if (reader.Has("inner")) reader.Object("inner", [&](const JsonReader& inner) { inner.Required("depth", thing.depth); });
    reader.OptionalReference("next", thing.next);
    if (reader.Has("friends")) reader.Reference("friends", thing.friends);
}

inline void RegisterTestTypes(AssetDatabase& database) {
    database.RegisterType<Thing>("Thing", [](Thing& thing, JsonReader& reader) { LoadThing(thing, reader); });
    // Has no load function, since a Marker has no fields of its own to read.
    database.RegisterType<Marker>("Marker");
}

}  // namespace stackshot::test
