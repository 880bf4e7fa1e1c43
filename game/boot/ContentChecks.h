#pragma once
// Rules that span several content files, checked once every file has loaded:
// the tuning tables fit what uses them, and every level the
// chapters lead to has its scene in the build list and a layout, with nothing
// in the build list that no chapter reaches. Each problem is one line naming
// the file and the field.
//
// Chapters that hold more levels than the build list has level scenes are a
// warning, not a refusal: the loader plays a level beyond the build list with
// "Level1", which is meant; the validator still lists it, as a designer most
// likely forgot a scene.
#include <string>
#include <vector>

namespace engine {
class AssetDatabase;
}

namespace stackshot {

struct ContentProblems {
    std::vector<std::string> refused;   // the game does not start with these
    std::vector<std::string> warnings;  // it starts and plays on; the validator lists them too
};

ContentProblems CheckContent(const engine::AssetDatabase& db);

}  // namespace stackshot
