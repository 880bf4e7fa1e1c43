/*
 * Keeps the player's position as a chapter index and a level index within it, writes each change
 * to the preference store and reports progress on event channels. The moves are built from setters
 * that clamp to the loaded chapters. A level's range depends on its chapter, so the chapter has to
 * be set before the level. Loading reports empty chapters and a restart point that does not exist,
 * since the moves rely on both.
 */
#include "game/levels/LevelSystem.h"

#include <stdexcept>

#include "engine/assets/JsonReader.h"
#include "engine/channels/EventChannel.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/Prefs.h"

namespace stackshot {
namespace {
template <class C>
C& Require(C* channel, const char* field) {
    // An unset channel abandons the operation after the indices were stored.
    if (!channel) throw std::runtime_error(std::string("LevelSystem: event channel '") + field + "' is not set");
    return *channel;
}
}  // namespace

int LevelSystem::LevelCountInChapter() const {
    return static_cast<int>(levels.at(currentChapterIndex).levels.size());
}

// Counts across chapters: with chapters of 3 and 4 levels, chapter 1 and level 2 give 3 + 2 = 5.
int LevelSystem::CurrentLevelIndex() const {
    int index = 0;
    for (int c = 0; c < currentChapterIndex; ++c) index += static_cast<int>(levels[c].levels.size());
    return index + currentLevelIndexInChapter;
}

int LevelSystem::TotalLevelCount() const {
    int total = 0;
    for (auto& c : levels) total += static_cast<int>(c.levels.size());
    return total;
}

Level* LevelSystem::Current() const { return levels.at(currentChapterIndex).levels.at(currentLevelIndexInChapter); }

// In a chapter of 5 levels a value of 7 becomes 4 in memory, while the store gets the value as
// passed.
void LevelSystem::SetLevelIndex(int value) {
    currentLevelIndexInChapter = engine::Mathf::Clamp(value, 0, LevelCountInChapter() - 1);
    engine::Prefs::SetInt(levelKey, value);
}

void LevelSystem::SetChapterIndex(int value) {
    currentChapterIndex = engine::Mathf::Clamp(value, 0, static_cast<int>(levels.size()) - 1);
    engine::Prefs::SetInt(chapterKey, value);
}

void LevelSystem::SetVirtualLevel(int value) {
    virtualLevelIndexForUI = value;
    engine::Prefs::SetInt(virtualLevel, value);
}

// Missing keys start the player at 0. The chapters must be loaded by now, because
// LevelCountInChapter throws on an empty list.
void LevelSystem::OnEnable() {
    SetChapterIndex(engine::Prefs::GetInt(chapterKey, 0));
    SetLevelIndex(engine::Prefs::GetInt(levelKey, 0));
    SetVirtualLevel(engine::Prefs::GetInt(virtualLevel, 0));
}

void LevelSystem::ProceedToNextLevel() {
    // With chapters of 3 and 4 levels, chapter 0 level 2 moves to chapter 1 level 0, and the end
    // of chapter 1 leads to the restart point.
    if (currentLevelIndexInChapter == LevelCountInChapter() - 1) {
        if (currentChapterIndex == static_cast<int>(levels.size()) - 1) {
            SetChapterIndex(restartChapterIndex);
            SetLevelIndex(restartLevelIndex);
        } else {
            SetChapterIndex(currentChapterIndex + 1);
            SetLevelIndex(0);
        }
        // Both channels carry the new position, not the one just finished: in that example 0, then
        // 1.
        Require(onLevelPassed, "onLevelPassed").Raise(currentLevelIndexInChapter);
        Require(onChapterPassed, "onChapterPassed").Raise(currentChapterIndex);
    } else {
        SetLevelIndex(currentLevelIndexInChapter + 1);
        Require(onLevelPassed, "onLevelPassed").Raise(currentLevelIndexInChapter);
    }
    // Comes last, so if an unset channel throws, the display counter keeps its old value.
    SetVirtualLevel(virtualLevelIndexForUI + 1);
}

void LevelSystem::ProceedToPreviousLevel() {
    int newLevel;
    if (currentLevelIndexInChapter > 0) {
        newLevel = currentLevelIndexInChapter - 1;
    } else if (currentChapterIndex > 0) {
        // Switched first so that the count below is that of the earlier chapter: 3 levels give
        // level 2.
        SetChapterIndex(currentChapterIndex - 1);
        newLevel = LevelCountInChapter() - 1;
    } else {
        SetChapterIndex(restartChapterIndex);
        newLevel = restartLevelIndex;
    }
    SetLevelIndex(newLevel);
    SetVirtualLevel(virtualLevelIndexForUI - 1);
}

// Goes back to the start of the current chapter; the chapter index stays.
void LevelSystem::ResetLevel() {
    SetLevelIndex(0);
    SetVirtualLevel(0);
    Require(onLevelsReset, "onLevelsReset").Raise();
}

void LevelSystem::ResetChapter() {
    SetChapterIndex(0);
    Require(onChapterReset, "onChapterReset").Raise();
}

void LevelSystem::SetLevel(int chapter, int level) {
    SetChapterIndex(chapter);
    SetLevelIndex(level);
    // The display counter follows the position across chapters, 5 for chapter 1 level 2 after a
    // chapter of 3.
    SetVirtualLevel(CurrentLevelIndex());
}

void LoadLevel(Level& level, engine::JsonReader& reader) { reader.Optional("sceneNameToLoad", level.sceneNameToLoad); }

void LoadLevelSystem(LevelSystem& s, engine::JsonReader& r) {
    r.Required("levels", s.levels);
    r.Reference("onLevelsReset", s.onLevelsReset);
    r.Reference("onChapterReset", s.onChapterReset);
    r.Reference("onLevelPassed", s.onLevelPassed);
    r.Reference("onChapterPassed", s.onChapterPassed);
    r.Required("restartChapterIndex", s.restartChapterIndex);
    r.Required("restartLevelIndex", s.restartLevelIndex);
    if (s.levels.empty()) r.Invalid("levels", "expected at least one chapter");
    for (size_t i = 0; i < s.levels.size(); ++i)
        if (s.levels[i].levels.empty()) r.Invalid("levels", "chapter " + std::to_string(i) + " has no level");
    // The restart level is checked in the else branch because that test indexes levels by
    // restartChapterIndex, which has to be in range first.
    if (s.restartChapterIndex < 0 || s.restartChapterIndex >= static_cast<int>(s.levels.size()))
        r.Invalid("restartChapterIndex", "expected a chapter index below " + std::to_string(s.levels.size()));
    else if (s.restartLevelIndex < 0 ||
             s.restartLevelIndex >= static_cast<int>(s.levels[s.restartChapterIndex].levels.size()))
        r.Invalid("restartLevelIndex", "expected a level index of chapter " + std::to_string(s.restartChapterIndex));
}

// A chapter: {"levels": ["Level1", "Level2", ...]}, names of level assets.
void ReadJson(const engine::JsonReader& r, LevelSystem::SubLevel& out) { r.Reference("levels", out.levels); }

}  // namespace stackshot
