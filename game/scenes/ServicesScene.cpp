/*
 * Attaches the service components to the main scene and builds their two overlays on the canvas.
 * BuildServices takes the reporter and the ad provider from the asset database, then creates the
 * frame rate display and the admin panel, both switched off at the start. The components receive
 * pointers to the objects they control.
 */
#include "game/scenes/ServicesScene.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/scenes/UiBuilders.h"
#include "game/services/AdProvider.h"
#include "game/services/AdminPanel.h"
#include "game/services/AnalyticsHandler.h"
#include "game/services/FPSContainer.h"
#include "game/services/FPSDisplay.h"
#include "game/services/KestunReporter.h"

namespace stackshot {
namespace {
template <class T>
T* First(const engine::AssetDatabase& db) {
    // With no asset of the type the result is null, and BuildServices stores that null in the
    // component as it is.
    auto all = db.LoadAll<T>();
    return all.empty() ? nullptr : all.front();
}

void BuildFrameRateDisplay(engine::Transform& canvas) {
    auto& holder = ui::Fill("FPSContainer", canvas);
    auto& container = holder.AddComponent<FPSContainer>();
    // Only this child starts switched off. FPSContainer sits on the parent, which stays on and
    // holds the pointer to it.
    auto& root = ui::Fill("FPSDisplay", holder.transform(), false);
    root.AddComponent<FPSDisplay>();
    container.root = &root;
}

void BuildAdminPanel(engine::Transform& canvas) {
    auto& go = ui::Fill("AdminPanel", canvas, false);
    ui::AddImage(go, engine::Color(0, 0, 0, 0.7f));
    auto& panel = go.AddComponent<AdminPanel>();
    // The button is on the full-size panel itself, so the whole dimmed area can be pressed.
    panel.backdrop = &go.AddComponent<engine::Button>();
    panel.activateFPS = &ui::MakeButton("ActivateFPSButton", go.transform(), {0.5f, 0.5f}, {0, 0}, {420, 120},
                                        engine::Color::FromRgb(0x1d2340), "SHOW FPS");
    panel.closeButton = &ui::MakeButton("AdminCloseButton", go.transform(), {1, 1}, {-70, -180}, {96, 96},
                                        engine::Color::FromRgb(0xd63031), "X", 44);
}
}  // namespace

void BuildServices(engine::Transform& managers, engine::Transform& canvas) {
    const auto& db = engine::AssetDatabase::Main();
    managers.gameObject().AddComponent<AnalyticsHandler>().reporter = First<KestunReporter>(db);
    managers.gameObject().AddComponent<AdsController>().adProvider = First<KestunAdProvider>(db);
    BuildFrameRateDisplay(canvas);
    BuildAdminPanel(canvas);
}

}  // namespace stackshot
