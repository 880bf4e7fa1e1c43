#include "tests/support/LayoutFiles.h"

#include <stdexcept>

namespace stackshot::test {

LayoutFiles::LayoutFiles() { database.RegisterType<LevelLayout>("LevelLayout", LoadLevelLayout); }

std::filesystem::path LayoutFiles::Write(const std::string& name, const std::string& objects) const {
    return dir_.Write(name + ".json", R"({"type": "LevelLayout", "scene": "Level9", "objects": [)" + objects + "]}");
}

const LevelLayout& LayoutFiles::Load(const std::string& name, const std::string& objects) {
    database.LoadFile(Write(name, objects));
    const LevelLayout* layout = database.Find<LevelLayout>(name);
    if (!layout) throw std::logic_error("no layout " + name + " after loading " + name + ".json");
    return *layout;
}

void LayoutFiles::Build(const LevelLayout& layout, engine::Transform& root) {
    for (const PlacedObject& o : layout.objects) o.type->build(o, root);
}

}  // namespace stackshot::test
