/*
 * Shows the linked display on enable when the stored switch is 1; unset counts as 0.
 */
#include "game/services/FPSContainer.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"

namespace stackshot {

void FPSContainer::OnEnable() {
    if (root && engine::Prefs::GetInt(kSwitchKey, 0) == 1) root->SetActive(true);
}

}  // namespace stackshot
