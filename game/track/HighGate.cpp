/*
 * Awake derives the whole layout from one height, and the first touch passes the value to the stat
 * function shared with Gate and records it in the run's statistics. The collected flag makes later
 * touches do nothing.
 */
#include "game/track/HighGate.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "game/core/RunStats.h"
#include "game/track/Gate.h"

namespace stackshot {

void HighGate::Awake() { ApplyLayout(); }

void HighGate::ApplyLayout() {
    height = std::max(height, MinHeight);
    // Makes the poles end where the board sits: at height 3 the scale is 2, so a 2-unit pole is 4
    // tall, and the board goes to 3 + 1 = 4.
    const engine::Vector3 poleScale{1, height * 0.5f + 0.5f, 1};
    if (leftPole) leftPole->SetLocalScale(poleScale);
    if (rightPole) rightPole->SetLocalScale(poleScale);
    if (gate) gate->SetLocalPosition({0, height + 1, 0});
    if (col) col->SetCenter({0, height + 2.5f, 0});
    if (valueText) valueText->text = Gate::ValueLabel(value);
    if (nameText) nameText->text = GateName();
}

void HighGate::Start() {
    if (!anim) anim = gameObject().GetComponent<engine::Animation>();
}

void HighGate::Collect(engine::Vector3) {
    if (collected) return;
    if (anim) anim->Play();
    if (canvas) canvas->SetActive(false);
    Gate::UpgradeByGateType(gateType, value);
    RunStats::GatePassed(static_cast<int>(gateType), value);
    collected = true;
}

}  // namespace stackshot
