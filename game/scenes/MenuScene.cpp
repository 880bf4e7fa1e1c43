#include "game/scenes/MenuScene.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/channels/EventChannel.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/progression/Currency.h"
#include "game/progression/ProgressionRegistration.h"
#include "game/progression/UpgradePart.h"
#include "game/scenes/Palette.h"
#include "game/scenes/UiBuilders.h"
#include "game/ui/CapacityValueText.h"
#include "game/ui/CurrencyMovementHandler.h"
#include "game/ui/CurrencyPopup.h"
#include "game/ui/LevelTimer.h"
#include "game/ui/SettingsMenu.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/TutorialPanel.h"
#include "game/ui/UpgradeButton.h"
#include "game/ui/EvolutionIcon.h"
#include "game/ui/UIFill.h"
#include "game/ui/FingerHint.h"
#include "game/ui/MoneyCoinFlights.h"

namespace stackshot {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace palette;

// Looked up by this name directly under the canvas, so the object must carry exactly this name and
// be a child of the canvas.
constexpr const char* kAdminPanelName = "AdminPanel";  // built with the services, after the menus
// Both channels are content assets found by name; renaming an asset without changing its constant
// leaves the panel with a null channel and an error in the log.
constexpr const char* kTutorialGameStartChannel = "onTutorialGameStart";
constexpr const char* kFirstTutorialChannel = "onFirstTutorialShowed";

// Runs a wiring step on its object's first frame, once the whole scene is built.
class LinkOnStart : public engine::Component {
public:
    std::function<void()> link;
    void Start() override {
        if (link) link();
        // Clearing the function makes the step run once and drops whatever it captured.
        link = nullptr;
    }
};

// Shows the current level's tutorials once the level is in, and tells the
// tutorial hint that the run started.
class TutorialFlow : public engine::Component {
public:
    // Read when the run starts, not in Awake; while it is null the start of a run raises nothing.
    engine::VoidEventChannel* onGameStart = nullptr;
    void Awake() override {
        auto* bus = EventManager::Instance();
        // Without an event manager nothing is subscribed, so neither the tutorials nor the start
        // signal work. The managers must therefore exist before this object wakes.
        if (!bus) return;
        bus->SubscribeEvent(GameEventType::LevelLoaded, [] {
            // The assets are fetched on every LevelLoaded event, and Show is called on each
            // TutorialManager; which tutorial belongs to the current level is not decided here.
            for (auto* manager : engine::AssetDatabase::Main().LoadAll<TutorialManager>()) manager->Show();
        });
        bus->SubscribeEvent(GameEventType::GameStart, [this] {
            if (onGameStart) onGameStart->Raise();
        });
    }
};

// A plain coloured rect that lets touches through to what is under it.
GameObject& Panel(const std::string& name, Transform& parent, Vector2 anchor, Vector2 offset, Vector2 size, Color color,
                  bool active = true) {
    auto& go = ui::Rect(name, parent, anchor, offset, size, active);
    ui::AddImage(go, color, false);
    return go;
}

// Built inactive, so that every field is set before the object initialises;
// the builder activates it at the end.
GameObject& Root(const std::string& name, Transform& parent, Vector2 anchor, Vector2 offset, Vector2 size,
                 std::vector<GameObject*>& roots) {
    // The object must be in `roots` as well as inactive: one that is left out of the list would
    // never be activated by BuildMenuUi.
    auto& go = ui::Rect(name, parent, anchor, offset, size, /*active=*/false);
    roots.push_back(&go);
    return go;
}

void BuildCoinCounter(Transform& canvas, Transform& safe, std::vector<GameObject*>& roots) {
    // Top left, left of the level's number.
    auto& counter = Root("CoinCounter", safe, {0, 1}, {121, -56}, {210, 76}, roots);
    ui::AddImage(counter, Color(0, 0, 0, 0.35f), false);
    auto& icon = Panel("CoinIcon", counter.transform(), {0, 0.5f}, {38, 0}, {52, 52}, kGold);
    icon.GetComponent<engine::Image>()->sprite = "coin";
    auto& popup = counter.AddComponent<CurrencyPopup>();
    popup.currency = Currency::Instance();
    popup.currencyText = &ui::Label("CoinText", counter.transform(), {0.5f, 0.5f}, {32, 0}, {136, 64}, "0", 44, kGold);

    // Coins fly over everything else to the counter's icon.
    auto& flights = Root("CoinFlights", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0}, roots);
    auto& coins = flights.AddComponent<CurrencyMovementHandler>();
    flights.AddComponent<MoneyCoinFlights>();  // money picked up flies in
    coins.target = &icon.transform();
    coins.animatedCoinPrefab = {"AnimatedCoin", [](Transform* parent) -> GameObject& {
                                    auto& coin = ui::Rect("AnimatedCoin", *parent, {0.5f, 0.5f}, {0, 0}, {44, 44});
                                    ui::AddImage(coin, kGold, false).sprite = "coin";
                                    return coin;
                                }};
}

// One track's button: its name on top, the icon, the level and the price pill.
void BuildUpgradeButton(Transform& block, UpgradePart& part, float x, Color color, std::vector<GameObject*>& roots) {
    auto& go = Root("UpgradeButton_" + part.saveKey, block, {0.5f, 0.5f}, {x, 0}, kUpgradeButtonSize, roots);
    ui::AddImage(go, color);
    auto& button = go.AddComponent<engine::Button>();
    auto& upgrade = go.AddComponent<UpgradeButton>();
    upgrade.upgradePart = &part;
    upgrade.upgradeName =
        &ui::Label("Name", go.transform(), {0.5f, 1}, {0, -22}, {150, 32}, part.UpgradeName(), 24, Color::White());
    auto& icon = Panel("Icon", go.transform(), {0.5f, 0.5f}, {0, 26}, {84, 84}, Color::White());
    icon.GetComponent<engine::Image>()->sprite = part.Icon();
    upgrade.iconImage = icon.GetComponent<engine::Image>();
    upgrade.levelText = &ui::Label("Level", go.transform(), {0.5f, 0.5f}, {0, -40}, {150, 30}, "Level 1", 24, kInk);
    auto& pill = Panel("PricePill", go.transform(), {0.5f, 0}, {0, 30}, {140, 48}, kGreen);
    upgrade.currencyText = &ui::Label("Price", pill.transform(), {0.5f, 0.5f}, {0, 0}, {132, 44}, "$0", 28, Color::White());
    // While too expensive: the price greys out, a veil covers the button and
    // the icon shows its grey face.
    auto& greyPill = Panel("PriceDisabled", pill.transform(), {0.5f, 0.5f}, {0, 0}, {140, 48}, kGrey, false);
    auto& veil = Panel("Disabled", go.transform(), {0.5f, 0.5f}, {0, 0}, kUpgradeButtonSize, kGrey, false);
    Panel("IconGrey", veil.transform(), {0.5f, 0.5f}, {0, 26}, {84, 84}, Color::White())
        .GetComponent<engine::Image>()
        ->sprite = part.Icon() + "_grey";
    upgrade.disableImages = {&greyPill, &veil};
    button.onClick.AddListener([&upgrade] { upgrade.OnClick(); });
}

// Above the upgrade buttons: the current age, the progress to the next one and
// the next age. Each icon lies on its greyed face; the next age's colours fill
// in from below as the evolution grows towards it.
void BuildEvolutionProgress(Transform& block, std::vector<GameObject*>& roots) {
    auto& go = Root("EvolutionProgress", block, {0.5f, 1}, {0, 52}, {620, 84}, roots);
    ui::AddImage(go, Color(0, 0, 0, 0.3f), false);
    auto& icons = go.AddComponent<EvolutionIcon>();
    auto icon = [&go](const char* name, float x, engine::Image*& face, engine::Image*& grey) -> engine::Image& {
        auto& plate = Panel(std::string(name) + "Plate", go.transform(), {x, 0.5f}, {0, 0}, {76, 76}, Color(1, 1, 1, 0.85f));
        auto& back = Panel(std::string(name) + "Grey", plate.transform(), {0.5f, 0.5f}, {0, 0}, {68, 68}, Color::White());
        grey = back.GetComponent<engine::Image>();
        auto& front = Panel(name, plate.transform(), {0.5f, 0.5f}, {0, 0}, {68, 68}, Color::White());
        face = front.GetComponent<engine::Image>();
        return *face;
    };
    icon("CurrentAge", 0.07f, icons.currentImage, icons.disableCurrentImage);
    engine::Image& next = icon("NextAge", 0.93f, icons.nextImage, icons.disableNextImage);
    next.fillMethod = engine::FillMethod::Vertical;
    next.SetFillAmount(0);
    auto& nextFill = next.gameObject().AddComponent<UIFill>();
    nextFill.fillType = UIFill::FillTypes::Evolution;
    nextFill.speed = 0.5f;
    auto& bar = Panel("AgeBar", go.transform(), {0.5f, 0.5f}, {0, 0}, {400, 28}, Color(0, 0, 0, 0.4f));
    auto& fill = ui::Fill("Fill", bar.transform());
    auto& image = ui::AddImage(fill, kPurple, false);
    image.fillMethod = engine::FillMethod::Horizontal;
    image.SetFillAmount(0);
    auto& progress = fill.AddComponent<UIFill>();
    progress.fillType = UIFill::FillTypes::Evolution;
    progress.speed = 0.5f;
}

void BuildUpgradeButtons(Transform& block, std::vector<GameObject*>& roots) {
    struct Track {
        const char* saveKey;
        Color color;
    };
    constexpr Track kTracks[] = {{"Evolution", kPurple}, {"Capacity", kBlue}, {"FireRate", kOrange}, {"Income", kPink}};
    constexpr float kStep = kUpgradeButtonSize.x + 8;
    float x = -1.5f * kStep;
    for (const auto& track : kTracks) {
        if (auto* part = FindUpgradeBySaveKey(engine::AssetDatabase::Main(), track.saveKey))
            BuildUpgradeButton(block, *part, x, track.color, roots);
        else engine::Log::Error(std::string("Menu: no upgrade track stored under \"") + track.saveKey + "\"");
        x += kStep;
    }
}

// A switch: the button's "Icon" child holds the on and off faces, which the
// menu swaps and pops.
std::array<GameObject*, 2> BuildSwitch(const std::string& name, Transform& parent, float y, const std::string& what) {
    // Returns the faces as on first, off second, and the menu's sprite arrays rely on that order.
    // The button gets no listener here; the caller finds it by `name` and adds one.
    auto& go = ui::Rect(name, parent, {0.5f, 0.5f}, {0, y}, {420, 110});
    ui::AddImage(go, Color(1, 1, 1, 0.12f));
    go.AddComponent<engine::Button>();
    auto& icon = ui::Fill("Icon", go.transform());
    auto& on = Panel("On", icon.transform(), {0.5f, 0.5f}, {0, 0}, {400, 96}, kGreen);
    ui::Label("Caption", on.transform(), {0.5f, 0.5f}, {0, 0}, {380, 90}, what + " ON", 40, Color::White());
    // Starts hidden so that just one face shows until the menu sets the switch to the stored
    // state.
    auto& off = Panel("Off", icon.transform(), {0.5f, 0.5f}, {0, 0}, {400, 96}, kRed, false);
    ui::Label("Caption", off.transform(), {0.5f, 0.5f}, {0, 0}, {380, 90}, what + " OFF", 40, Color::White());
    return {&on, &off};
}

void BuildSettings(Transform& canvas, Transform& safe, std::vector<GameObject*>& roots) {
    // Slides down into view when opened; closed it waits above the screen.
    auto& go = ui::Fill("SettingsMenu", canvas, /*active=*/false);
    roots.push_back(&go);
    go.transform().SetLocalPosition({0, SettingsMenu::kClosedY, 0});
    auto& menu = go.AddComponent<SettingsMenu>();

    auto& root = ui::Fill("SettingsRoot", go.transform(), /*active=*/false);
    ui::AddImage(root, Color(0, 0, 0, 0.55f));  // takes the presses meant for the menu
    menu.settingsRoot = &root;
    auto& window = ui::Rect("Window", root.transform(), {0.5f, 0.5f}, {0, 60}, {560, 680});
    ui::AddImage(window, kBlue);
    ui::Label("Title", window.transform(), {0.5f, 1}, {0, -60}, {400, 80}, "SETTINGS", 56, Color::White());
    // The developers' entry: an invisible button over the title.
    auto& admin = ui::Rect("SettingsAdminEntry", window.transform(), {0.5f, 1}, {0, -60}, {400, 80});
    ui::AddImage(admin, Color(0, 0, 0, 0));
    menu.adminPanelButton = &admin.AddComponent<engine::Button>();

    menu.soundSprites = BuildSwitch("SoundToggle", window.transform(), 140, "SOUND");
    menu.hapticSprites = BuildSwitch("VibrationToggle", window.transform(), 10, "VIBRATION");
    auto* sound = window.transform().Find("SoundToggle");
    auto* vibration = window.transform().Find("VibrationToggle");
    sound->gameObject().GetComponent<engine::Button>()->onClick.AddListener([&menu] { menu.ToggleSound(); });
    vibration->gameObject().GetComponent<engine::Button>()->onClick.AddListener([&menu] { menu.ToggleHaptic(); });
    auto& restart =
        ui::MakeButton("SettingsRestartButton", window.transform(), {0.5f, 0.5f}, {0, -140}, {420, 110}, kOrange, "RESTART");
    restart.onClick.AddListener([&menu] { menu.RestartLevel(); });
    auto& close = ui::MakeButton("SettingsCloseButton", window.transform(), {1, 1}, {-10, -10}, {84, 84}, kRed, "X", 44);
    close.onClick.AddListener([&menu] { menu.CloseSettingsPanel(); });

    // The admin panel is built after the menus: linked on the first frame.
    Transform* canvasRef = &canvas;
    go.AddComponent<LinkOnStart>().link = [&menu, canvasRef] {
        if (Transform* panel = canvasRef->Find(kAdminPanelName)) menu.adminPanel = &panel->gameObject();
        else engine::Log::Error("SettingsMenu: no \"AdminPanel\" on the canvas");
    };

    // The gear stays in the corner, under the in-game restart button.
    auto& gear = Root("SettingsButton", safe, {1, 1}, {-62, -152}, {88, 88}, roots);
    ui::AddImage(gear, kInk);
    ui::AddImage(ui::Rect("Icon", gear.transform(), {0.5f, 0.5f}, {0, 0}, {64, 64}), Color::White(), false).sprite = "gear";
    gear.AddComponent<engine::Button>().onClick.AddListener([&menu] { menu.OpenSettingsPanel(); });
}

void BuildTutorial(Transform& canvas, std::vector<GameObject*>& roots) {
    const auto& db = engine::AssetDatabase::Main();
    auto& go = ui::Fill("TutorialPanel", canvas, /*active=*/false);
    roots.push_back(&go);
    auto& panel = go.AddComponent<TutorialPanel>();
    panel.onGameStart = db.Find<engine::VoidEventChannel>(kTutorialGameStartChannel);
    panel.onFirstTutorialShowed = db.Find<engine::VoidEventChannel>(kFirstTutorialChannel);
    if (!panel.onGameStart || !panel.onFirstTutorialShowed)
        engine::Log::Error("TutorialPanel: missing the tutorial channels in content");
    // The hint never takes a touch: the run is steered through it.
    auto& safe = ui::SafeFill("Safe", go.transform());
    auto& content = ui::Rect("TutorialHint", safe.transform(), {0.5f, 0.5f}, {0, -200}, {560, 220});
    ui::AddImage(content, Color(0, 0, 0, 0.4f), false);
    ui::Label("Text", content.transform(), {0.5f, 0.5f}, {0, 50}, {540, 90}, "SLIDE TO STEER", 52, kGold);
    BuildFingerHint(content.transform(), {0, -50});
    panel.content = &content;
    go.AddComponent<TutorialFlow>().onGameStart = panel.onGameStart;
}

void BuildRunHud(Transform& inGamePanel, std::vector<GameObject*>& roots) {
    // Between the free places and the gear, above the evolution bar: clear of the track.
    auto& clock = Root("LevelTimer", inGamePanel, {0.5f, 1}, {0, -140}, {150, 56}, roots);
    ui::AddImage(clock, Color(0, 0, 0, 0.3f), false);
    clock.AddComponent<LevelTimer>().timeTextField =
        &ui::Label("Time", clock.transform(), {0.5f, 0.5f}, {0, 0}, {140, 52}, "00:00", 36, Color::White());

    auto& places = Root("FreePlaces", inGamePanel, {0, 1}, {106, -140}, {180, 60}, roots);
    ui::AddImage(places, Color(0, 0, 0, 0.3f), false);
    ui::Label("Caption", places.transform(), {0, 0.5f}, {48, 0}, {84, 52}, "FREE", 26, kGreen);
    auto& count = ui::Rect("CapacityText", places.transform(), {1, 0.5f}, {-45, 0}, {80, 52});
    ui::AddText(count, "0", 40, Color::White());
    count.AddComponent<CapacityValueText>();
}
}  // namespace

void BuildFingerHint(Transform& parent, Vector2 at) {
    auto& go = ui::Rect("FingerHint", parent, {0.5f, 0.5f}, {at.x, at.y}, {72, 84});
    ui::AddImage(go, Color::White(), false).sprite = "finger";
    go.AddComponent<FingerHint>();
}

void BuildMenuUi(Transform& canvas, Transform& upgradePanel, Transform& inGamePanel) {
    std::vector<GameObject*> roots;
    // What stays on the canvas across panels keeps clear of a notch.
    Transform& safe = ui::SafeFill("HudSafe", canvas).transform();
    BuildCoinCounter(canvas, safe, roots);
    BuildUpgradeButtons(upgradePanel, roots);
    BuildEvolutionProgress(upgradePanel, roots);
    BuildSettings(canvas, safe, roots);
    BuildTutorial(canvas, roots);
    BuildRunHud(inGamePanel, roots);
    for (auto* go : roots) go->SetActive(true);
}

}  // namespace stackshot
