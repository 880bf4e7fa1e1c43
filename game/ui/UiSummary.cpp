/*
 * Builds an ordered JSON snapshot from the live scene objects and the tutorial assets, without
 * changing either. Single objects that are not found leave their keys out, while the button and
 * tutorial lists are written even when empty. Inactive objects are searched too, so a closed menu
 * still reports its state.
 */
#include "game/ui/UiSummary.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progression/UpgradePart.h"
#include "game/ui/CurrencyPopup.h"
#include "game/ui/LevelTimer.h"
#include "game/ui/SettingsMenu.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UpgradeButton.h"

namespace stackshot {
namespace {
// A missing text becomes JSON null, which keeps it apart from a text that is present but empty.
nlohmann::ordered_json TextOf(const engine::Text* text) {
    return text ? nlohmann::ordered_json(text->text) : nlohmann::ordered_json();
}
}  // namespace

nlohmann::ordered_json UiSummary() {
    nlohmann::ordered_json s = nlohmann::ordered_json::object();
    const auto& scenes = engine::Runtime::Current().scenes();

    if (auto* counter = scenes.FindObjectOfType<CurrencyPopup>(/*includeInactive=*/true)) {
        s["coinCounter"] = TextOf(counter->currencyText);
        // Counts the parents as well: a counter that is active itself under an inactive parent
        // reports false.
        s["coinCounterShown"] = counter->gameObject().activeInHierarchy();
    }

    nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
    for (auto* button : scenes.FindObjectsOfType<UpgradeButton>(/*includeInactive=*/true)) {
        bool overlays = false;
        // One active overlay is enough, and null entries are skipped. activeSelf ignores the
        // parents, so the flag holds even while the whole button is hidden.
        for (auto* overlay : button->disableImages) overlays = overlays || (overlay && overlay->activeSelf());
        buttons.push_back({{"saveKey", button->upgradePart ? button->upgradePart->saveKey : ""},
                           {"name", TextOf(button->upgradeName)},
                           {"level", TextOf(button->levelText)},
                           {"price", TextOf(button->currencyText)},
                           {"unaffordableOverlay", overlays}});
    }
    s["upgradeButtons"] = buttons;

    if (auto* menu = scenes.FindObjectOfType<SettingsMenu>(/*includeInactive=*/true))
        s["settings"] = {{"sound", menu->SoundState()}, {"vibration", menu->HapticState()}, {"open", menu->IsOpen()}};

    if (auto* timer = scenes.FindObjectOfType<LevelTimer>(/*includeInactive=*/true))
        s["levelTimer"] = TextOf(timer->timeTextField);

    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    // Read from the assets rather than the scenes, so tutorials of every level are covered. The
    // list holds names without the key prefix, and a name held by two entries appears twice.
    for (auto* manager : engine::AssetDatabase::Main().LoadAll<TutorialManager>())
        for (const auto& tutorial : manager->tutorialData)
            if (tutorial.WasShown()) shown.push_back(tutorial.tutorialName);
    s["tutorialsShown"] = shown;
    return s;
}

}  // namespace stackshot
