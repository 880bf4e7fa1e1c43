/*
 * Matches the loaded tutorials against the level system's current index and leaves it to each
 * match whether it still has to show.
 */
#include "game/ui/TutorialManager.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonReader.h"
#include "engine/prefs/Prefs.h"
#include "game/levels/LevelSystem.h"

namespace stackshot {

void TutorialManager::Show() {
    if (!levelSystem) return;
    // Compared with absolute, zero-based levels: an entry with level 3 shows when this index is 3,
    // the fourth level overall.
    const int level = levelSystem->CurrentLevelIndex();
    for (auto& tutorial : tutorialData)
        if (tutorial.Level() == level) tutorial.Show();
}

void TutorialManager::ResetTutorials() {
    engine::Prefs::Group reset;  // every tutorial again, or none
    // Keys come from the names now in the list, so the stored flag of a renamed or removed
    // tutorial stays.
    for (const auto& tutorial : tutorialData) engine::Prefs::DeleteKey(tutorial.TutorialName());
}

void LoadTutorialManager(TutorialManager& m, engine::JsonReader& r) {
    r.Reference("levelSystem", m.levelSystem);
    r.Required("tutorialData", m.tutorialData);
}

void RegisterUiTypes(engine::AssetDatabase& db) { db.RegisterType<TutorialManager>("TutorialManager", LoadTutorialManager); }

}  // namespace stackshot
