#pragma once
// The level-bound tutorials: Show() shows every tutorial of the current
// absolute level that was not shown before, in list order.
#include <vector>

#include "engine/assets/Asset.h"
#include "game/ui/TutorialData.h"

namespace engine {
class AssetDatabase;
class JsonReader;
}  // namespace engine

namespace stackshot {

class LevelSystem;

class TutorialManager : public engine::Asset {
public:
    LevelSystem* levelSystem = nullptr;
    std::vector<TutorialData> tutorialData;

    void Show();
    // Forgets which tutorials were shown, so each can be shown again.
    void ResetTutorials();
};

void LoadTutorialManager(TutorialManager& manager, engine::JsonReader& reader);

// The user interface's asset types: "TutorialManager".
void RegisterUiTypes(engine::AssetDatabase& database);

}  // namespace stackshot
