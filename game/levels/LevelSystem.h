#pragma once
// Where the player stands: chapters of levels, the current chapter and level
// (stored at once in the preference store), a restart point after the last
// level, and a display counter that only counts up. A move stores all it
// changes as one group.
#include <vector>

#include "engine/assets/Asset.h"
#include "game/levels/Level.h"

namespace engine {
class JsonReader;
class VoidEventChannel;
class IntEventChannel;
}  // namespace engine

namespace stackshot {

class LevelSystem : public engine::Asset {
public:
    struct SubLevel {
        std::vector<Level*> levels;
        const std::vector<Level*>& Levels() const { return levels; }
    };

    static constexpr const char* levelKey = "level";
    static constexpr const char* chapterKey = "chapter";
    static constexpr const char* virtualLevel = "virtualLevel";
    // Bound of a stored display counter: more levels than anyone plays, with room
    // to count on.
    static constexpr int MaxVirtualLevel = 1000000000;

    std::vector<SubLevel> levels;
    engine::VoidEventChannel* onLevelsReset = nullptr;
    engine::VoidEventChannel* onChapterReset = nullptr;
    engine::IntEventChannel* onLevelPassed = nullptr;
    engine::IntEventChannel* onChapterPassed = nullptr;
    int restartChapterIndex = 0;
    int restartLevelIndex = 0;

    virtual int LevelCountInChapter() const;
    virtual int CurrentChapterIndex() const { return currentChapterIndex; }
    virtual int CurrentLevelIndexInChapter() const { return currentLevelIndexInChapter; }
    virtual int CurrentLevelIndex() const;
    int VirtualLevelIndexForUI() const { return virtualLevelIndexForUI; }
    int TotalLevelCount() const;
    Level* Current() const;

    void ProceedToNextLevel();
    void ProceedToPreviousLevel();
    void ResetLevel();
    void ResetChapter();
    void SetLevel(int chapter, int level);

    // Reads the stored position; runs when the asset is first loaded in the process.
    void OnEnable() override;

private:
    void SetLevelIndex(int value);
    void SetChapterIndex(int value);
    void SetVirtualLevel(int value);

    int currentLevelIndexInChapter = 0;
    int currentChapterIndex = 0;
    int virtualLevelIndexForUI = 0;
};

class GameLevelSystem : public LevelSystem {};

void ReadJson(const engine::JsonReader& reader, LevelSystem::SubLevel& out);
// The chapters' plain fields (the restart point), read by LoadLevelSystem and
// listed in the designers' guide; the chapters themselves name level assets.
const std::vector<engine::FieldRule<LevelSystem>>& LevelSystemFields();
void LoadLevelSystem(LevelSystem& system, engine::JsonReader& reader);

}  // namespace stackshot
