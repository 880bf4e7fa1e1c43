#pragma once
// The floating "$55" over a collected pickup: a pooled effect whose label rises
// and fades, after which the effect switches itself off and so returns to its pool.
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class TextMesh;
}

namespace stackshot {

class MoneyParticle : public engine::Component {
public:
    static constexpr float kRise = 2;         // units, up from the label's rest
    static constexpr float kDuration = 0.5f;  // seconds

    engine::TextMesh* moneyText = nullptr;

    // Taken from the pool: the label back at rest, fully visible.
    void OnEnable() override;
    void OnDisable() override;

    // Shows "$" and the amount in its shortest form (55 shows $55, 52.5 shows $52.5).
    void SetMoneyText(float amount);

private:
    void StopTweens();

    engine::tween::Tween rise_, fade_;
};

}  // namespace stackshot
