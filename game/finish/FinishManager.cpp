#include "game/finish/FinishManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace stackshot {

void FinishManager::OnEnable() {
    signZPosition = storedHighScore.Get(highScoreSignKEY, 0);
    if (!highScoreSign) return;
    // Only the depth is the score's: the sign keeps its place beside the field.
    engine::Vector3 local = highScoreSign->localPosition();
    local.z = signZPosition;
    highScoreSign->SetLocalPosition(local);
}

// A sign still moving when the field goes away must not finish on a reused object.
void FinishManager::OnDisable() { signTween.Kill(); }

void FinishManager::CheckOnBlowUp(float zPosition) {
    if (!(zPosition > signZPosition)) return;
    signZPosition = zPosition;
    engine::Prefs::SetFloat(highScoreSignKEY, signZPosition);
    if (!highScoreSign) return;
    signTween.Kill();
    signTween = engine::tween::LocalMoveZ(*highScoreSign, signZPosition, kSignMoveDuration);
}

}  // namespace stackshot
