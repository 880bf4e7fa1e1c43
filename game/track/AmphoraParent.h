#pragma once
// An amphora stack: a column of jars sharing one health pool (the HealthScript
// next to this). Each hit on the pool goes to the jar now exposed; a jar that
// breaks exposes the next one and hands it the rest of the hit. The stack goes
// away when its health script dies.
#include <vector>

#include "engine/base/ListenerList.h"
#include "engine/scene/Component.h"
#include "game/combat/IHitRedirect.h"

namespace stackshot {

class Amphora;
class HealthScript;

class AmphoraParent : public engine::Component, public IHitRedirect {
public:
    float health = 0;  // the stack's total; also written into the health script
    HealthScript* healthScript = nullptr;
    float breakForce = 0;

    float BreakForce() const { return breakForce; }
    Amphora* CurrentAmphora() const { return currentAmphora; }
    const std::vector<Amphora*>& Amphoras() const { return amphoras; }

    // Only the damage counts; the health pool keeps its own books.
    void OnDamaged(float health, float damage, float percent);
    // Called by a jar that broke: the next one takes over with the overflow.
    void BreakedOne(float overDamage);

    // The bullet's hit effect belongs on the current jar's first piece, or on the
    // jar once it has none left.
    Target HitEffectTarget() override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnDead();

    std::vector<Amphora*> amphoras;
    Amphora* currentAmphora = nullptr;
    int amphoraIndex = 0;
    engine::ListenerId damagedListener = 0;
    engine::ListenerId deadListener = 0;
};

}  // namespace stackshot
