/*
 * Builds the game's main scene in code and lists the registration calls for the kinds level
 * layouts place. BuildMainScene works from the managers to the runner and its tower, then the
 * scenery, the canvas, the pools and the services, and passes the transforms made early on to the
 * builders that come later. Each screen panel is created inactive, given its component and child
 * widgets, and wired so that button clicks and finished fades call methods of that component. The
 * order matters, because several steps look up objects by path that an earlier step has made.
 */
#include "game/scenes/IconModels.h"
#include "game/stickmen/Stickman.h"
#include "game/scenes/MainScene.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/core/EventManager.h"
#include "game/core/GameSettings.h"
#include "game/core/GameStatus.h"
#include "game/levels/LevelManager.h"
#include "game/progression/ProgressionRegistration.h"
#include "game/scenes/Palette.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/BulletTemplates.h"
#include "game/scenes/FeedbackScene.h"
#include "game/scenes/FinishKinds.h"
#include "game/scenes/GateKinds.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/MinigameKinds.h"
#include "game/scenes/ProgressionScene.h"
#include "game/scenes/RunnerScene.h"
#include "game/scenes/SceneryScene.h"
#include "game/scenes/TrackKinds.h"
#include "game/scenes/BehaviourKinds.h"
#include "game/scenes/ServicesScene.h"
#include "game/scenes/StickmanTemplates.h"
#include "game/runner/Player.h"
#include "game/ui/InGamePanel.h"
#include "game/ui/MainMenuPanel.h"
#include "game/ui/SuccessPanel.h"
#include "game/ui/UIManager.h"

namespace stackshot {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace palette;

// A full-screen cover whose alpha a tween animation drives from `from` to `to`.
engine::TweenAnimation& Fade(const std::string& name, Transform& parent, float from, float to, float duration) {
    // The cover's image is added with false, so it lets touches through even while it is opaque.
    auto& go = ui::Fill(name, parent);
    auto& image = ui::AddImage(go, Color(0, 0, 0, from), false);
    auto& anim = go.AddComponent<engine::TweenAnimation>();
    anim.kind = engine::TweenAnimation::Kind::Value;
    anim.from = from;
    // Only the first component is used for a plain value: with `to` = 1 the alpha ends at 1, and
    // the two zeros have no effect on the image.
    anim.endValue = {to, 0, 0};
    anim.duration = duration;
    // The tween waits for a play call, so a panel can hold its cover ready without the fade
    // running when the scene is built.
    anim.autoPlay = false;
    // The tween keeps a Ref rather than a pointer to the image and asks it again on each step, so
    // a step that comes after the image is gone does nothing.
    engine::Ref<engine::Image> ref(&image);
    anim.apply = [ref](float a) {
        if (auto* img = ref.Get()) img->color.a = a;
    };
    return anim;
}

GameObject& BuildManagers(engine::AssetDatabase& db) {
    auto& managers = GameObject::Create("Managers");
    // The event manager goes on before the other managers. TutorialFlow in the menu, for one, asks
    // for its instance in Awake and subscribes to nothing when there is none.
    managers.AddComponent<EventManager>().AddEntryForEveryType();
    managers.AddComponent<GameStatus>();
    managers.AddComponent<GameSettings>();
    auto& levels = managers.AddComponent<LevelManager>();
    auto loaders = db.LoadAll<LevelLoader>();
    // The first loader found wins if the content holds several. With none, both the loader and the
    // level system are null.
    levels.levelLoader = loaders.empty() ? nullptr : loaders.front();
    // Also null when the loader's level system is of a type other than GameLevelSystem.
    levels.levelSystem = levels.levelLoader ? dynamic_cast<GameLevelSystem*>(levels.levelLoader->levelSystem) : nullptr;
    return managers;
}

void BuildMainMenu(Transform& canvas) {
    auto& go = ui::Fill("MainMenuPanel", canvas, false);
    ui::AddImage(go, Color(0, 0, 0, 0), false).SetEnabled(false);
    auto& panel = go.AddComponent<MainMenuPanel>();
    Transform& safe = ui::SafeFill("Safe", go.transform()).transform();
    ui::Label("Title", safe, {0.5f, 1}, {0, -400}, {680, 150}, "STACKSHOT", 96, Color::White());
    // Above the runner, clear of the upgrade block on every screen shape.
    ui::Label("TapToPlay", safe, {0.5f, 0.5f}, {0, -10}, {560, 70}, "Tap to play", 48, Color::White());
    BuildFingerHint(safe, {0, -90});
    // The upgrade block slides in from below to its laid-out place (local y 0);
    // presses on it never start a run.
    auto& block = ui::Rect("UpgradePanel", safe, {0.5f, 0}, {0, 8}, {704, kUpgradeBlockHeight}, true, {0.5f, 0});
    ui::AddImage(block, Color(1, 1, 1, 0.15f));
    panel.upgradePanel = &block.transform();
    // Lifts when the level is in.
    panel.fadeAnimation = &Fade("LoadingCover", go.transform(), 1, 0, 0.4f);
}

// The top of the run's screen, in three rows below the coin counter's:
// the level (centre) with the restart button (right); the free places, the
// clock and the settings gear; the evolution bar.
void BuildInGame(Transform& canvas) {
    auto& go = ui::Fill("InGamePanel", canvas, false);
    auto& panel = go.AddComponent<InGamePanel>();
    Transform& safe = ui::SafeFill("Safe", go.transform()).transform();
    panel.levelText = &ui::Label("LevelText", safe, {0.5f, 1}, {0, -56}, {236, 76}, "Level 1", 52, Color::White());
    auto& bar = ui::Rect("EvolveBar", safe, {0.5f, 1}, {0, -214}, {400, 32});
    ui::AddImage(bar, Color(0, 0, 0, 0.35f), false);
    auto& fill = ui::Fill("Fill", bar.transform());
    ui::AddImage(fill, kOrange, false);
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetFillRect(fill.GetComponent<engine::UIRect>());
    slider.SetValue(0);
    // Despite its name this field takes the slider on the bar, not the fill's image.
    panel.evolveBarFillImage = &slider;
    // A child of the bar, not of the fill, and anchored to the bar's right end, so a change in the
    // fill's width does not carry it along.
    auto& handle = ui::Rect("Handle", bar.transform(), {1, 0.5f}, {0, 0}, {48, 48});
    ui::AddImage(handle, Color::White(), false);
    panel.evolveBarHandle = &handle.transform();
    auto& restart = ui::MakeButton("InGameRestartButton", safe, {1, 1}, {-62, -56}, {88, 88}, kInk, "R", 44);
    // Capturing the reference binds to the component itself, not to a local of this function, so
    // the listener stays valid after the return for as long as the panel lives.
    restart.onClick.AddListener([&panel] { panel.RestartLevel(); });
}

void BuildSuccess(Transform& canvas) {
    auto& go = ui::Fill("SuccessPanel", canvas, false);
    // Takes touches, unlike the images added with false, so presses beside the button do not fall
    // through to what is under the panel.
    ui::AddImage(go, Color(0.05f, 0.1f, 0.2f, 0.6f));
    auto& panel = go.AddComponent<SuccessPanel>();
    Transform& safe = ui::SafeFill("Safe", go.transform()).transform();
    auto& header = ui::Rect("Header", safe, {0.5f, 0.5f}, {0, 260}, {640, 200});
    ui::AddImage(header, kGreen, false);
    panel.headerContainer = &header.transform();
    // A child of the header: moving or scaling the header takes the text with it, while the panel
    // can still animate the text by itself.
    auto& text = ui::Label("LevelCompletedText", header.transform(), {0.5f, 0.5f}, {0, 0}, {600, 160}, "LEVEL COMPLETE", 64,
                           Color::White());
    panel.levelCompletedText = &text.transform();
    auto& next = ui::MakeButton("ContinueButton", safe, {0.5f, 0.5f}, {0, -220}, {420, 140}, kGreen, "CONTINUE");
    next.onClick.AddListener([&panel] { panel.ContinueButtonClicked(); });
    // Runs from clear (0) to black (1), the reverse of the main menu's loading cover, and reports
    // to the panel once the screen is fully covered.
    auto& fade = Fade("Fade", go.transform(), 0, 1, 0.3f);
    fade.onComplete.AddListener([&panel] { panel.OnFadeComplete(); });
    panel.fadeAnimation = &fade;
}

// Wired like the success panel, with a click handler and a fade handler, but its text is not
// handed to the component.
void BuildFail(Transform& canvas) {
    auto& go = ui::Fill("FailPanel", canvas, false);
    ui::AddImage(go, Color(0.2f, 0.02f, 0.02f, 0.6f));
    auto& panel = go.AddComponent<FailPanel>();
    Transform& safe = ui::SafeFill("Safe", go.transform()).transform();
    ui::Label("FailText", safe, {0.5f, 0.5f}, {0, 260}, {600, 160}, "LEVEL FAILED", 64, Color::White());
    auto& retry = ui::MakeButton("RestartButton", safe, {0.5f, 0.5f}, {0, -220}, {420, 140}, kRed, "RETRY");
    retry.onClick.AddListener([&panel] { panel.RestartButtonClicked(); });
    auto& fade = Fade("Fade", go.transform(), 0, 1, 0.3f);
    fade.onComplete.AddListener([&panel] { panel.OnFadeComplete(); });
    panel.fadeAnimation = &fade;
}

GameObject& BuildUserInterface() {
    auto& canvasGo = GameObject::Create("Canvas");
    // Laid out at 720x1280; scaled with the screen so that the whole reference fits.
    canvasGo.AddComponent<engine::Canvas>().fitReference = true;
    canvasGo.AddComponent<UIManager>();
    Transform& canvas = canvasGo.transform();
    BuildMainMenu(canvas);
    BuildInGame(canvas);
    BuildSuccess(canvas);
    BuildFail(canvas);
    // Comes after the panels because it adds to two of them. Both lookups are dereferenced
    // unchecked, so the names "MainMenuPanel", "InGamePanel", "Safe" and "UpgradePanel" must match
    // those given in the builders above.
    BuildMenuUi(canvas, *canvas.Find("MainMenuPanel/Safe/UpgradePanel"), *canvas.Find("InGamePanel/Safe"));
    return canvasGo;
}
}  // namespace

void BuildMainScene(engine::AssetDatabase& db) {
    GameObject& managers = BuildManagers(db);
    GameObject& runner = BuildRunner();
    // Needs the Player that BuildRunner put on the runner. The tower must stand before the lookup
    // below, which finds the main stickman under the same root; if it is not there, only the icon
    // models are left out.
    BuildTower(*runner.GetComponent<Player>()->Root());
    // The menus' pictures: the ages' weapons from the tower's own stickman.
    if (const Transform* main = runner.GetComponent<Player>()->Root()->Find("Tower/MainStickman"))
        if (const Stickman* stickman = main->gameObject().GetComponent<Stickman>()) AddIconModels(*stickman);
    BuildScenery(runner.transform());
    GameObject& canvas = BuildUserInterface();
    BuildPools(managers.transform());
    BuildFeedback(managers.transform());
    BuildShooting(managers.transform(), runner.transform());
    BuildProgression(managers.transform(), &runner.transform());
    // The weapon models ride beside the tower's base.
    BuildPlayerEvolutionHandler(runner.transform(), FindUpgradeBySaveKey(db, "Evolution"))
        .transform()
        .SetLocalPosition({-1.4f, 0.2f, 1.0f});
    // Takes the canvas because the admin panel is built with the services. The settings menu looks
    // that panel up on its first frame, so this call belongs in the same build as the menus.
    BuildServices(managers.transform(), canvas.transform());
}

// Places nothing itself. Each family of kinds has its own function, and a new family needs a call
// here before layouts can use it.
void RegisterLayoutKinds() {
    RegisterRunnerTrackKinds();
    RegisterGateTrackKinds();
    RegisterFinishTrackKinds();
    RegisterMinigameTrackKinds();
    RegisterShootingTrackKinds();
    RegisterStickmanTrackKinds();
    RegisterBehaviourTrackKinds();
}

}  // namespace stackshot
