/*
 * Runs one hexagon of the finish: a hit takes whole points off its health and rewrites the label,
 * then either punches the model or blows the hexagon up. Blowing up counts the hexagon, plays the
 * effects, releases the money, reports the row for the high score and switches the object off.
 * Health of 0 or less means there is nothing left to hit, so further damage is ignored. Each
 * manager is fetched when needed, and a missing one skips only its own step.
 */
#include "game/finish/FinishObject.h"

#include <charconv>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/Needed.h"
#include "game/core/RunStats.h"
#include "game/core/Tuning.h"
#include "game/feedback/VFXManager.h"
#include "game/finish/FinishManager.h"
#include "game/finish/Money.h"
#include "game/pool/PoolManager.h"

namespace stackshot {
namespace {

void TakeEffect(const char* pool, engine::Vector3 position) {
    if (auto* pools = Needed<PoolManager>("FinishObject", "PoolManager")) pools->GetFromPool(pool, position);
}

engine::MeshRenderer* RendererOf(engine::GameObject* model) {
    return model ? model->GetComponent<engine::MeshRenderer>() : nullptr;
}

// The whole part of a hit, toward zero; a hit beyond any hexagon's count (or
// not a number) must not overflow the count.
int WholeDamage(float damage) {
    constexpr float kMost = 1e9f;
    // Written as a negation because every comparison with NaN is false, so NaN also gives 0. A hit
    // of 0.9 takes nothing and one of 2.7 takes 2.
    if (!(damage >= 1)) return 0;
    return damage >= kMost ? static_cast<int>(kMost) : static_cast<int>(damage);
}

}  // namespace

void FinishObject::Awake() {
    engine::MeshRenderer* renderer = RendererOf(hexagonModel);
    if (!renderer) return;
    // Without a material in the tuning the renderer keeps the one it has.
    if (engine::Material* chosen = isgreen ? Tuning().HexagonGreenMat : Tuning().HexagonBlueMat)
        renderer->sharedMaterial = chosen;
}

void FinishObject::Start() {
    // The collider stays off until SetMoneyToGround releases the money.
    if (money) money->SetCollider(false);
    SetText();
    defaultSize = transform().localScale().x;
}

void FinishObject::SetText() {
    if (!healthText) return;
    // Written in place: the label changes on every hit of the finish.
    char buffer[16];
    char* end = buffer + sizeof buffer;
    if (objHealth > kShortLabelAbove) {
        // The limit of end - 1 keeps one character free for the 'k'. Thousands are cut, not
        // rounded: where the short form applies, 12750 reads "12k".
        end = std::to_chars(buffer, end - 1, objHealth / 1000).ptr;
        *end++ = 'k';
    } else {
        end = std::to_chars(buffer, end, objHealth).ptr;
    }
    healthText->text.assign(buffer, end);
}

void FinishObject::TakeDamage(float damage, engine::Vector3) {
    if (objHealth <= 0) return;  // blown up already; a bullet of the same step may still arrive
    objHealth -= WholeDamage(damage);
    SetText();
    if (objHealth > 0) {
        DamageIndicator();
        return;
    }
    BlowUpObject();
    if (baseCollider) baseCollider->SetEnabled(false);
}

void FinishObject::DamageIndicator() {
    // Ends a punch still running, so that quick hits do not stack on an already stretched scale.
    punchTween.Kill(true);
    TakeEffect("DamageFX", transform().position() - engine::Vector3{0, 0, 0.5f});
    if (!modelRoot) return;
    punchTween = engine::tween::PunchScale(*modelRoot, {kPunch, kPunch, kPunch}, kPunchDuration, 10, 1).OnComplete([this] {
        modelRoot->SetLocalScale({defaultSize, defaultSize, defaultSize});
    });
}

void FinishObject::BlowUpObject() {
    const engine::Vector3 position = transform().position();
    RunStats::HexagonDestroyed();
    TakeEffect("FinishObjectBlowUpFX", position);
    // Has to come before the hexagon is switched off, since money still parented under it would be
    // switched off too.
    SetMoneyToGround();
    // The parent is taken as the row, and its local z is what the high score compares. A hexagon
    // without a parent reports 0, which cannot beat a sign at 0 or farther.
    const engine::Transform* row = transform().parent();
    if (auto* manager = Needed<FinishManager>("FinishObject", "FinishManager"))
        manager->CheckOnBlowUp(row ? row->localPosition().z : 0);
    if (auto* vfx = Needed<VFXManager>("FinishObject", "VFXManager")) {
        engine::MeshRenderer* renderer = RendererOf(hexagonModel);
        vfx->PlayFinishObjectFX(position, renderer ? renderer->sharedMaterial : nullptr);
        vfx->Impact();
    }
    gameObject().SetActive(false);
}

void FinishObject::SetMoneyToGround() {
    if (!money) return;
    money->SetCollider(true);
    engine::Transform& t = money->transform();
    t.SetParent(nullptr);
    // Read as a world position after detaching: money at (2, 3, 40) jumps to (2, 0, 40), straight
    // below.
    const engine::Vector3 at = t.position();
    engine::tween::Jump(t, {at.x, 0, at.z}, kMoneyJumpPower, 1, kMoneyJumpDuration);
}

}  // namespace stackshot
