#pragma once
// One playable level. Scenes are chosen by number, so nothing reads the name.
#include <string>

#include "engine/assets/Asset.h"

namespace engine { class JsonReader; }

namespace stackshot {

class Level : public engine::Asset {
public:
    virtual const std::string& SceneNameToLoad() const { return sceneNameToLoad; }
    std::string sceneNameToLoad;
};

class GameLevel : public Level {};

void LoadLevel(Level& level, engine::JsonReader& reader);

}  // namespace stackshot
