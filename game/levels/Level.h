#pragma once
// One playable level. Scenes are chosen by number, so nothing reads the name.
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {
class JsonReader;
template <class A>
struct FieldRule;
}  // namespace engine

namespace stackshot {

class Level : public engine::Asset {
public:
    virtual const std::string& SceneNameToLoad() const { return sceneNameToLoad; }
    std::string sceneNameToLoad;
};

class GameLevel : public Level {};

void LoadLevel(Level& level, engine::JsonReader& reader);
// The rules of its plain fields, which the loader reads by (engine/assets/FieldRules.h).
const std::vector<engine::FieldRule<Level>>& LevelFields();

}  // namespace stackshot
