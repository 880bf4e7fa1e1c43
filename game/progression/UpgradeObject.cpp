/*
 * Collects bullet damage until it reaches the health of the level, then moves up one level. OnHit
 * raises the level before calling SetModel and SetValues, since both read it; SetValues carries
 * the excess over and ShowValues refreshes the labels and the bar.
 */
#include "game/progression/UpgradeObject.h"

#include <algorithm>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"

namespace stackshot {
namespace {
constexpr float kBarTime = 0.15f;
}  // namespace

void UpgradeObject::OnEnable() {
    // Re-enabling clears only the collected damage; the level's health stays as
    // it was (growing it here would raise the bar on every enable).
    currentHealth = 0;
    ShowValues();
}

void UpgradeObject::OnBulletEntered(float damage, engine::GameObject& bullet) {
    bullet.SetActive(false);
    OnHit(damage);
}

void UpgradeObject::OnHit(float damage) {
    currentHealth += damage;
    doValueTween.Kill(true);
    TweenBar();
    if (currentHealth >= health) {
        doValueTween.Kill(true);
        ++level;
        SetModel();
        SetValues();
    }
}

void UpgradeObject::SetModel() {
    if (models.empty()) return;
    for (auto* model : models)
        if (model) model->SetActive(false);
    // Levels start at 1 and indices at 0: with 3 models, level 2 shows index 1 and level 5 stays
    // at index 2.
    const int index = std::min(level - 1, static_cast<int>(models.size()) - 1);
    if (models[index]) models[index]->SetActive(true);
}

void UpgradeObject::SetValues() {
    // The old health is subtracted before it grows. With health 10, step 5 and 13 damage, 3
    // carries over and level 2 needs 10 + 5 * 1 = 15.
    currentHealth = engine::Mathf::Clamp(currentHealth - health, 0.0f, 10000.0f);
    health += healthIncreaseAmount * static_cast<float>(level - 1);
    ShowValues();
}

void UpgradeObject::ShowValues() {
    if (firstLevelText) firstLevelText->text = std::to_string(level);
    if (lastLevelText) lastLevelText->text = std::to_string(level + 1);
    if (slider) slider->SetRange(slider->minValue(), health);
    doValueTween.Kill();
    TweenBar();
}

void UpgradeObject::TweenBar() {
    if (!slider) return;
    doValueTween = engine::tween::To([this] { return slider->value(); }, [this](float v) { slider->SetValue(v); },
                                     currentHealth, kBarTime)
                       .SetTarget(*this);
}

}  // namespace stackshot
