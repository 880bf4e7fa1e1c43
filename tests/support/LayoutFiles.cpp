/*
 * Turns a test's JSON text into level objects, either through a file that the asset database loads
 * or straight from one parsed line. Both routes leave the building to each object's kind.
 */
#include "tests/support/LayoutFiles.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/JsonReadContext.h"
#include "engine/assets/JsonReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace stackshot::test {

LayoutFiles::LayoutFiles() { database.RegisterType<LevelLayout>("LevelLayout", LoadLevelLayout); }

std::filesystem::path LayoutFiles::Write(const std::string& name, const std::string& objects) const {
    // `objects` is spliced in verbatim, so it takes comma-separated JSON objects without the outer
    // brackets; an empty string gives an empty list.
    return dir_.Write(name + ".json", R"({"type": "LevelLayout", "scene": "Level9", "objects": [)" + objects + "]}");
}

const LevelLayout& LayoutFiles::Load(const std::string& name, const std::string& objects) {
    database.LoadFile(Write(name, objects));
    // The layout is looked up by the file's base name, as the JSON written above holds no name.
    const LevelLayout* layout = database.Find<LevelLayout>(name);
    if (!layout) throw std::logic_error("no layout " + name + " after loading " + name + ".json");
    return *layout;
}

void LayoutFiles::Build(const LevelLayout& layout, engine::Transform& root) {
    for (const PlacedObject& o : layout.objects) o.type->build(o, root);
}

engine::GameObject& LayoutFiles::Place(std::string_view line, engine::Transform& root) {
    const nlohmann::json json = nlohmann::json::parse(line);
    engine::JsonReadContext context;
    const engine::JsonReader reader(json, "test layout", context);
    PlacedObject object;
    ReadJson(reader, object);
    object.type->build(object, root);
    // Relies on the kind adding its object as the last child of `root`.
    return root.GetChild(root.childCount() - 1).gameObject();
}

}  // namespace stackshot::test
