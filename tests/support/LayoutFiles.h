#pragma once
// Level layouts written from a test's JSON: `<name>.json` holds a LevelLayout
// of the given objects, in a folder of its own (so a world that loads its own
// content folder never sees them), read through the layout kinds registered so
// far, or one object placed from its layout line. Registers nothing but the
// LevelLayout type; the test registers the kinds.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "game/levels/LevelLayout.h"
#include "tests/engine/assets/TempDir.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace stackshot::test {

class LayoutFiles {
public:
    LayoutFiles();

    // The file for `objects` (the inside of the JSON list), not loaded yet:
    // for tests of what a load refuses.
    std::filesystem::path Write(const std::string& name, const std::string& objects) const;
    // Writes and loads `<name>.json` and returns its layout; a refused file throws.
    const LevelLayout& Load(const std::string& name, const std::string& objects);
    // Builds every object of `layout` by its kind under `root`.
    static void Build(const LevelLayout& layout, engine::Transform& root);
    // Builds the one object of a layout line (`{"kind": "Money", "position": [0, 0, 3]}`)
    // under `root` and returns it; a line the kind refuses throws.
    static engine::GameObject& Place(std::string_view line, engine::Transform& root);

    engine::AssetDatabase database;

private:
    test::TempDir dir_;
};

}  // namespace stackshot::test
