/*
 * Builds one Markdown text out of the rule tables that the asset loaders use, with a headed
 * section for each table. The fixed asset types come first, in the order written here, and the
 * layout kinds follow, sorted by name. Both parts go through the same section helper, so a table
 * without rows still gets its heading.
 */
#include "game/boot/FieldLists.h"

#include <algorithm>
#include <vector>

#include "engine/assets/FieldRules.h"
#include "engine/audio/AudioClip.h"
#include "engine/renderdata/Material.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameConfig.h"
#include "game/levels/Level.h"
#include "game/levels/LevelLayout.h"
#include "game/levels/LevelSystem.h"
#include "game/levels/Zoning.h"
#include "game/progression/Currency.h"
#include "game/progression/UpgradePart.h"
#include "game/scenes/MainScene.h"
#include "game/ui/TutorialData.h"

namespace stackshot {
namespace {

// An empty list still gives a heading and a sentence, as for a layout kind that adds no fields, so
// a missing section cannot be mistaken for one without fields.
std::string Section(const std::string& title, const std::vector<engine::FieldDoc>& docs) {
    return "### " + title + "\n\n" + (docs.empty() ? "No fields of its own.\n" : engine::FieldsMarkdown(docs));
}

// Every layout kind's own fields, by name. The kinds are registered afresh in a
// runtime of its own, so what the caller's runtime holds does not matter.
std::string LayoutKindSections() {
    // Must stay alive until the text is built, since the kinds registered below are reached
    // through pointers.
    engine::Runtime own;
    RegisterLayoutKinds();
    std::vector<const LayoutKind*> kinds = LayoutKinds::All();
    // Sorting by name rather than by pointer or registration order keeps the text the same from
    // run to run.
    std::sort(kinds.begin(), kinds.end(), [](const LayoutKind* a, const LayoutKind* b) { return a->name < b->name; });
    std::string text;
    for (const LayoutKind* kind : kinds) text += "\n" + Section("layout kind `" + kind->name + "`", kind->fields);
    return text;
}

}  // namespace

std::string FieldListsMarkdown() {
    // Sections are joined by an empty line; the last one here adds none because each layout kind
    // section starts with its own.
    return Section("`GameConfig` (`GameConfig.json`)", engine::DocsOf(GameConfigFields())) + "\n" +
           Section("`StickmanData` (`stickmen/`)", engine::DocsOf(StickmanDataFields())) + "\n" +
           Section("`UpgradePart` (`upgrades/`)", engine::DocsOf(UpgradePartFields())) + "\n" +
           Section("`Currency` (`Currency.json`)", engine::DocsOf(CurrencyFields())) + "\n" +
           Section("`GameLevel` (`levels/`)", engine::DocsOf(LevelFields())) + "\n" +
           Section("`GameLevelSystem` (`levels/LevelSystem.json`)", engine::DocsOf(LevelSystemFields())) + "\n" +
           Section("each zone of `Zoning`'s `zones` (`levels/Zoning.json`)", engine::DocsOf(ZoneFields())) + "\n" +
           Section("`LevelLayout` (`scenes/`)", engine::DocsOf(LevelLayoutFields())) + "\n" +
           Section("each object of a layout's `objects`", engine::DocsOf(PlacedObjectFields())) + "\n" +
           Section("`Material` (`materials/`)", engine::DocsOf(engine::MaterialFields())) + "\n" +
           Section("`AudioClip` (`audio/`)", engine::DocsOf(engine::AudioClipFields())) + "\n" +
           Section("each entry of `TutorialManager`'s `tutorialData` (`tutorials/`)", engine::DocsOf(TutorialDataFields())) +
           LayoutKindSections();
}

}  // namespace stackshot
