/*
 * Takes hits off a health value and passes the result to the label, the bars, the pop and the
 * listeners. A hit runs from TakeDamage through UpdateUI to OnDamaged, then through Die to OnDead
 * once nothing is left. Update works on from the state the hit left: the back bar closes in on
 * _percent and a running pop takes its next step.
 */
#include "game/track/HealthScript.h"

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/Needed.h"
#include "game/feedback/HapticManager.h"
#include "game/core/Utils.h"

namespace stackshot {

void HealthScript::Start() {
    tr = &transform();
    _startHealth = _health;
}

void HealthScript::SetHealth(float value) {
    _health = value;
    _startHealth = value;
    UpdateUI();
}

void HealthScript::SetStartHealth(float value) {
    _startHealth = value;
    UpdateUI();
}

void HealthScript::TakeDamage(float damage, engine::Vector3) {
    if (_isDead) return;
    // A hit larger than what is left gives 0, not a negative. From 10 of 10, a hit of 3 leaves 7
    // and a percent of 0.7.
    _health = _health - damage > 0 ? _health - damage : 0;
    _health = Utils::LimitDigits(_health, digitLimit);
    _percent = _startHealth > 0 ? _health / _startHealth : 0;
    // A hit during a pop doesn't restart it: Animate would take the popped scale as its start
    // scale.
    if (_popupOnDamage && !_animating) Animate();
    if (auto* haptics = Needed<HapticManager>("HealthScript", "HapticManager")) haptics->HapticFeedback(HapticType::Light);
    UpdateUI();
    OnDamaged.Call(_health, damage, _percent);
    if (_health <= 0) Die();
}

void HealthScript::Die() {
    if (_isDead) return;
    // Set before OnDead is called, so a listener that calls Die or TakeDamage again returns at
    // once.
    _isDead = true;
    _health = 0;
    UpdateUI();
    OnDead.Call();
}

void HealthScript::UpdateUI() {
    if (_useText && textMesh) textMesh->text = Utils::LimitedFloatWithDot(_health, 1, true);
    if (_useFill && _frontFill) _frontFill->SetFillAmount(_percent);
}

void HealthScript::Update() {
    if (_useFill && _backFill) {
        const float t = engine::Time::DeltaTime() * _fillSpeed;
        _backFill->SetFillAmount(engine::Mathf::Lerp(_backFill->fillAmount(), _percent, t));
    }
    // A pop started during this frame's physics took its first step already.
    if (_animating && engine::Time::FrameCount() != popupFrame) AnimateStep();
}

void HealthScript::OnDisable() {
    // Like any timed sequence, the pop stops with its object; a later hit may pop again.
    _animating = false;
}

void HealthScript::Animate() {
    if (!tr) tr = &transform();
    _animating = true;
    popupTime = 0;
    popupStartScale = tr->localScale();
    AnimateStep();
}

void HealthScript::AnimateStep() {
    // Tested before the time moves on, so the last step evaluates the curve at or past its end.
    if (popupTime >= _popupCurve.Duration()) {
        _animating = false;
        return;
    }
    popupTime += engine::Time::DeltaTime();
    tr->SetLocalScale(popupStartScale * _popupCurve.Evaluate(popupTime));
    popupFrame = engine::Time::FrameCount();
}

}  // namespace stackshot
