/*
 * Turns meter hits into age steps and hands the shown stickman to the tower. Start copies the
 * Evolution values into the meter as thresholds, and each one reached raises cardAge and flips the
 * card. The two faces take turns: the one coming into view was dressed beforehand, and the one
 * turned away is dressed once the flip ends. Collecting closes the card for good.
 */
#include "game/stickmen/StickmanCard.h"

#include <cmath>
#include <string>

#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/Tuning.h"
#include "game/core/StickmanData.h"
#include "game/stickmen/Stickman.h"
#include "game/stickmen/StickmanAnimations.h"
#include "game/stickmen/StickmanManager.h"
#include "game/combat/CumulativeDamage.h"

namespace stackshot {
namespace {

int AgeCount() { return static_cast<int>(Tuning().StickmanDatas.size()); }

// True while the back face is the one turned to the player.
bool BackShown(float yaw) { return std::fmod(yaw, 360.0f) != 0; }

}  // namespace

void StickmanCard::OnEnable() {
    // A zero id means not registered, so enabling twice adds one listener; OnDisable resets it to
    // allow registering again.
    if (cumulativeDamage && !reachListener) reachListener = cumulativeDamage->OnReached.Add([this] { OnReach(); });
}

void StickmanCard::OnDisable() {
    if (cumulativeDamage && reachListener) cumulativeDamage->OnReached.Remove(reachListener);
    reachListener = 0;
}

void StickmanCard::Start() {
    if (cardTransform) faceYaw = cardTransform->localEulerAngles().y;
    if (cumulativeDamage) {
        cumulativeDamage->Thresholds.clear();
        // A null entry still adds a threshold of 0, keeping thresholds and ages in step by
        // position.
        for (const auto* data : Tuning().StickmanDatas)
            cumulativeDamage->Thresholds.push_back(data ? static_cast<float>(data->Evolution) : 0);
    }
    UpdateCard(false);
}

void StickmanCard::OnReach() {
    if (max) return;
    ++cardAge;
    UpdateCard(true);
}

void StickmanCard::UpdateCard(bool rotateOnChange) {
    if (collected) return;
    nextCardAge = cardAge + 1;
    currentStickman = frontStickman;
    if (rotateOnChange) {
        max = cardAge >= AgeCount();
        // From 0 the yaw goes 180, 360, 540: the remainder by 360 is 180 with the back shown and 0
        // with the front. At age 1 the faces wear 1 and 2; the first flip shows the back at 2,
        // then dresses the front for 3.
        faceYaw += 180;
        const bool backShown = BackShown(faceYaw);
        if (cardTransform) {
            engine::Vector3 rot = cardTransform->localEulerAngles();
            rot.y = faceYaw;
            engine::tween::LocalRotate(*cardTransform, rot, kFlipSeconds).OnComplete([this, backShown] {
                if (collected) return;
                // Dress the face that has just turned away for the following step.
                Stickman* hidden = backShown ? frontStickman : backStickman;
                if (hidden) hidden->UpdateLevel(nextCardAge);
            });
        }
        currentStickman = backShown ? backStickman : frontStickman;
    } else {
        if (frontStickman) frontStickman->UpdateLevel(cardAge);
        if (backStickman) backStickman->UpdateLevel(nextCardAge);
    }
    if (currentLevelText) currentLevelText->text = std::to_string(cardAge);
    if (nextLevelText) nextLevelText->text = std::to_string(cardAge + 1);
    if (defaultCanvas) defaultCanvas->SetActive(!max);
    if (maxCanvas) maxCanvas->SetActive(max);
}

void StickmanCard::Collect(engine::Vector3) {
    if (collected) return;
    // Set first, so a second contact does nothing and a flip still running no longer redresses a
    // stickman already handed over.
    collected = true;
    gameObject().SetActive(false);
    if (cardType != CardType::Add && cardType != CardType::Replace) return;
    auto* animations = StickmanAnimations::Instance();
    if (!animations || !currentStickman) return;
    // Called from the stickman's own tween: it is alive whenever this runs.
    animations->FixScale(*currentStickman, [stickman = currentStickman, type = cardType, age = cardAge] {
        auto* manager = StickmanManager::Instance();
        if (!manager) return;
        // Add passes the card's age for the manager to apply; Replace passes none, so the stickman
        // is compared and placed at the level it already wears.
        if (type == CardType::Add) manager->AddNewStickman(*stickman, age, 0, false);
        else manager->ReplaceStickman(*stickman, 0);
    });
}

}  // namespace stackshot
