/*
 * Wires the panel's buttons once in Awake to handlers that do nothing while the panel is disabled.
 * One button stores the frame-rate switch and shows the display; the other two hide the panel's
 * object.
 */
#include "game/services/AdminPanel.h"

#include "engine/base/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace stackshot {

void AdminPanel::Awake() {
    // Wired once; the panel answers only while it is enabled.
    engine::Ref<AdminPanel> self(this);
    if (activateFPS)
        activateFPS->onClick.AddListener([self] {
            if (self && self->IsActiveAndEnabled()) self->ActivateFPS();
        });
    // Either button may be unset, and each one that is set closes the panel.
    for (engine::Button* closer : {closeButton, backdrop})
        if (closer)
            closer->onClick.AddListener([self] {
                if (self && self->IsActiveAndEnabled()) self->Close();
            });
}

void AdminPanel::Close() { gameObject().SetActive(false); }

void AdminPanel::ActivateFPS() {
    // Stored before the display is looked up, so the switch holds even when there is none to show.
    engine::Prefs::SetInt(fpsKey, 1);
    auto* container = FPSContainer::Instance();
    if (!container || !container->root) {
        engine::Log::Error("AdminPanel: no frame-rate display to show");
        return;
    }
    container->root->SetActive(true);
}

}  // namespace stackshot
