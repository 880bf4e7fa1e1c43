#include "game/finish/MoneyParticle.h"

#include <charconv>

#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace stackshot {

void MoneyParticle::OnEnable() {
    if (!moneyText) return;
    moneyText->transform().SetLocalPosition({0, 0, 0});
    moneyText->color.a = 1;
}

// A label switched off early must not finish later on a reused item.
void MoneyParticle::OnDisable() { StopTweens(); }

void MoneyParticle::StopTweens() {
    rise_.Kill();
    fade_.Kill();
}

void MoneyParticle::SetMoneyText(float amount) {
    if (!moneyText) return;
    char buffer[64] = {'$'};
    const auto written = std::to_chars(buffer + 1, buffer + sizeof buffer, amount, std::chars_format::fixed);
    moneyText->text.assign(buffer, written.ptr);

    StopTweens();
    // The tweens drive the label, a child of this object: they die with it, so `this` outlives them.
    rise_ = engine::tween::LocalMoveY(moneyText->transform(), kRise, kDuration).SetRelative().OnComplete([this] {
        gameObject().SetActive(false);
    });
    fade_ = engine::tween::Value(1.0f, 0.0f, kDuration, [this](float a) { moneyText->color.a = a; }).SetTarget(*moneyText);
}

}  // namespace stackshot
