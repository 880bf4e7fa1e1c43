#pragma once
// The scenes in the build, in build-index order: "Game" first, then the level scenes.
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {
class JsonReader;
}

namespace stackshot {

class BuildList : public engine::Asset {
public:
    std::vector<std::string> scenes;
};

void LoadBuildList(BuildList& list, engine::JsonReader& reader);

}  // namespace stackshot
