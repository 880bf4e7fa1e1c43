#include "game/track/AmphoraParent.h"

#include "engine/scene/GameObject.h"
#include "game/track/Amphora.h"
#include "game/track/AmphoraPiece.h"
#include "game/track/HealthScript.h"

namespace stackshot {

void AmphoraParent::Awake() {
    if (!healthScript) healthScript = gameObject().GetComponent<HealthScript>();
    // One number configures the stack: the pool and the jars agree on it.
    if (!healthScript) return;
    if (health > 0) healthScript->SetHealth(health);
    else health = healthScript->Health();
}

void AmphoraParent::OnEnable() {
    if (!healthScript) return;
    if (!damagedListener)
        damagedListener = healthScript->OnDamaged.Add([this](float h, float d, float p) { OnDamaged(h, d, p); });
    if (!deadListener) deadListener = healthScript->OnDead.Add([this] { OnDead(); });
}

void AmphoraParent::OnDisable() {
    if (!healthScript) return;
    healthScript->OnDamaged.Remove(damagedListener);
    healthScript->OnDead.Remove(deadListener);
    damagedListener = deadListener = 0;
}

void AmphoraParent::Start() {
    amphoras.clear();
    gameObject().GetComponentsInChildren(amphoras, true);
    const float share = amphoras.empty() ? 0 : health / static_cast<float>(amphoras.size());
    for (int i = 0; i < static_cast<int>(amphoras.size()); ++i) amphoras[i]->Init(*this, share, i);
    amphoraIndex = 0;
    currentAmphora = amphoras.empty() ? nullptr : amphoras.front();
    if (currentAmphora) currentAmphora->Activate();
}

void AmphoraParent::OnDamaged(float, float damage, float) {
    if (!currentAmphora || currentAmphora->IsBroken()) return;
    currentAmphora->TakeDamage(damage);
    // Every jar is gone, but the pool rounds its health and may keep a crumb:
    // an empty stack must not stand on, invisible, soaking up bullets.
    if (amphoraIndex >= static_cast<int>(amphoras.size()) && healthScript && !healthScript->IsDead()) healthScript->Die();
}

void AmphoraParent::BreakedOne(float overDamage) {
    ++amphoraIndex;
    if (amphoraIndex >= static_cast<int>(amphoras.size())) return;  // the last one: the overflow has nowhere to go
    currentAmphora = amphoras[amphoraIndex];
    currentAmphora->Activate();
    currentAmphora->TakeDamage(overDamage);
}

void AmphoraParent::OnDead() { gameObject().SetActive(false); }

IHitRedirect::Target AmphoraParent::HitEffectTarget() {
    if (!currentAmphora) return {};
    const auto& pieces = currentAmphora->Pieces();
    if (!pieces.empty()) return {&pieces.front()->transform(), true};
    return {&currentAmphora->transform(), false};
}

}  // namespace stackshot
