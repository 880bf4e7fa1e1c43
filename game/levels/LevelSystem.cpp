/*
 * Moves a position through a list of chapters and keeps it in the preferences. OnEnable restores
 * chapter, level and display counter; later changes go through the three private setters, which
 * update the field and the preference together. Indices count from 0 and the level index is
 * relative to its chapter, so a move that changes both sets the chapter first. The loader at the
 * end reports an empty chapter list, an empty chapter or a restart point outside the chapters as
 * invalid, and the index arithmetic relies on that.
 */
#include "game/levels/LevelSystem.h"

#include <stdexcept>

#include "engine/assets/FieldRules.h"
#include "engine/assets/JsonReader.h"
#include "engine/channels/EventChannel.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/Prefs.h"

namespace stackshot {
namespace {
// Turns a channel pointer into a reference, or throws with the field's name so the message tells
// which one is unset.
template <class C>
C& Require(C* channel, const char* field) {
    // An unset channel abandons the operation after the indices were stored.
    if (!channel) throw std::runtime_error(std::string("LevelSystem: event channel '") + field + "' is not set");
    return *channel;
}
}  // namespace

int LevelSystem::LevelCountInChapter() const { return static_cast<int>(levels.at(currentChapterIndex).levels.size()); }

// Flattens the position by adding the sizes of the chapters before the current one: with chapters
// of 3 and 2 levels, chapter 1 level 1 gives 3 + 1 = 4.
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

// The upper limit is the current chapter's length, so a caller that also changes the chapter must
// do that first.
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

void LevelSystem::OnEnable() {
    engine::Prefs::Group position;
    SetChapterIndex(engine::Prefs::GetInt(chapterKey, 0));
    SetLevelIndex(engine::Prefs::GetInt(levelKey, 0));
    // One a level played: a stored count past the bound was not played, and
    // counting on from it would overflow.
    const int counter = engine::Prefs::GetInt(virtualLevel, 0);
    // The range reaches below 0 because ProceedToPreviousLevel can take the counter there. A
    // stored 2000000000 becomes 1000000000.
    const int bounded = engine::Mathf::Clamp(counter, -MaxVirtualLevel, MaxVirtualLevel);
    if (bounded != counter)
        engine::Log::Error("LevelSystem: stored \"" + std::string(virtualLevel) + "\" " + std::to_string(counter) +
                           " is out of reach, counting from " + std::to_string(bounded));
    SetVirtualLevel(bounded);
}

// Each move stores its chapter, level and counter as one group: a process
// stopped half-way never leaves the counter behind the level it shows.
void LevelSystem::ProceedToNextLevel() {
    engine::Prefs::Group move;
    // With chapters of 3 and 2 levels, chapter 0 level 2 leads to chapter 1 level 0, and chapter 1
    // level 1 leads to the restart point.
    if (currentLevelIndexInChapter == LevelCountInChapter() - 1) {
        if (currentChapterIndex == static_cast<int>(levels.size()) - 1) {
            SetChapterIndex(restartChapterIndex);
            SetLevelIndex(restartLevelIndex);
        } else {
            SetChapterIndex(currentChapterIndex + 1);
            SetLevelIndex(0);
        }
        // Both channels carry the indices moved to: going from chapter 0 to chapter 1 raises 0 for
        // the level and 1 for the chapter.
        Require(onLevelPassed, "onLevelPassed").Raise(currentLevelIndexInChapter);
        Require(onChapterPassed, "onChapterPassed").Raise(currentChapterIndex);
    } else {
        SetLevelIndex(currentLevelIndexInChapter + 1);
        Require(onLevelPassed, "onLevelPassed").Raise(currentLevelIndexInChapter);
    }
    SetVirtualLevel(virtualLevelIndexForUI + 1);
}

// Goes back one level, crossing into the chapter before if needed; from the very first level it
// goes to the restart point. It raises no channel and lowers the display counter by one in all
// three cases.
void LevelSystem::ProceedToPreviousLevel() {
    engine::Prefs::Group move;
    int newLevel;
    if (currentLevelIndexInChapter > 0) {
        newLevel = currentLevelIndexInChapter - 1;
    } else if (currentChapterIndex > 0) {
        SetChapterIndex(currentChapterIndex - 1);
        // Counts the levels of the chapter set just above; in the other order it would measure the
        // chapter being left.
        newLevel = LevelCountInChapter() - 1;
    } else {
        SetChapterIndex(restartChapterIndex);
        newLevel = restartLevelIndex;
    }
    SetLevelIndex(newLevel);
    SetVirtualLevel(virtualLevelIndexForUI - 1);
}

// Returns to the first level of the current chapter; the chapter stays, while the display counter
// starts from 0 again.
void LevelSystem::ResetLevel() {
    engine::Prefs::Group move;
    SetLevelIndex(0);
    SetVirtualLevel(0);
    Require(onLevelsReset, "onLevelsReset").Raise();
}

void LevelSystem::ResetChapter() {
    SetChapterIndex(0);
    Require(onChapterReset, "onChapterReset").Raise();
}

void LevelSystem::SetLevel(int chapter, int level) {
    engine::Prefs::Group move;
    SetChapterIndex(chapter);
    SetLevelIndex(level);
    // Read after both setters, so it reflects the clamped position: with chapters of 3 and 2
    // levels, SetLevel(1, 9) lands on level 1 and sets the counter to 4.
    SetVirtualLevel(CurrentLevelIndex());
}

const std::vector<engine::FieldRule<Level>>& LevelFields() {
    static const std::vector<engine::FieldRule<Level>> rules = {
        {.name = "sceneNameToLoad",
         .member = &Level::sceneNameToLoad,
         .purpose = "not read by the game (level n plays scene \"Level{n}\")"},
    };
    return rules;
}

void LoadLevel(Level& level, engine::JsonReader& reader) { engine::ReadFields(reader, level, LevelFields()); }

// The ranges refuse negative values only, since the upper bounds depend on the chapter list;
// LoadLevelSystem checks those once the levels are read.
const std::vector<engine::FieldRule<LevelSystem>>& LevelSystemFields() {
    using S = LevelSystem;
    static const std::vector<engine::FieldRule<S>> rules = {
        {.name = "restartChapterIndex",
         .member = &S::restartChapterIndex,
         .required = true,
         .purpose = "the chapter play goes on with after the last level, counted from 0",
         .range = engine::AtLeast(0)},
        {.name = "restartLevelIndex",
         .member = &S::restartLevelIndex,
         .required = true,
         .purpose = "the level of that chapter it goes on with, counted from 0",
         .range = engine::AtLeast(0)},
    };
    return rules;
}

void LoadLevelSystem(LevelSystem& s, engine::JsonReader& r) {
    r.Required("levels", s.levels);
    r.Reference("onLevelsReset", s.onLevelsReset);
    r.Reference("onChapterReset", s.onChapterReset);
    r.Reference("onLevelPassed", s.onLevelPassed);
    r.Reference("onChapterPassed", s.onChapterPassed);
    engine::ReadFields(r, s, LevelSystemFields());
    // Without a chapter or a level, the setters would clamp to an upper limit of -1 and Current
    // would have nothing to return.
    if (s.levels.empty()) r.Invalid("levels", "expected at least one chapter");
    for (size_t i = 0; i < s.levels.size(); ++i)
        if (s.levels[i].levels.empty()) r.Invalid("levels", "chapter " + std::to_string(i) + " has no level");
    // The restart point must lie inside the chapters (below 0 the table refused already).
    if (s.restartChapterIndex < 0 || s.restartLevelIndex < 0) return;
    // The chapter index is checked first because the level check uses it to pick a chapter.
    if (s.restartChapterIndex >= static_cast<int>(s.levels.size()))
        r.Invalid("restartChapterIndex", "expected a chapter index below " + std::to_string(s.levels.size()));
    else if (s.restartLevelIndex >= static_cast<int>(s.levels[s.restartChapterIndex].levels.size()))
        r.Invalid("restartLevelIndex", "expected a level index of chapter " + std::to_string(s.restartChapterIndex));
}

// A chapter: {"levels": ["Level1", "Level2", ...]}, names of level assets.
void ReadJson(const engine::JsonReader& r, LevelSystem::SubLevel& out) { r.Reference("levels", out.levels); }

}  // namespace stackshot
