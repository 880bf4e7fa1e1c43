#include "game/ui/CurrencyMovementHandler.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace stackshot {

void CurrencyMovementHandler::Awake() {
    RegisteredInstance<CurrencyMovementHandler>::Set(this);
    if (target) targetPosition = target->position();
    if (!animatedCoinPrefab) return;
    for (int i = 0; i < maxCoins; ++i) {
        engine::GameObject& coin = engine::Instantiate(animatedCoinPrefab, &transform());
        coin.SetActive(false);
        coinsQueue.push_back(&coin);
    }
}

void CurrencyMovementHandler::Animate(engine::Vector3 from, int amount) {
    const float shortest = std::min(minAnimDuration, maxAnimDuration);
    const float longest = std::max(minAnimDuration, maxAnimDuration);
    for (int i = 0; i < amount && !coinsQueue.empty(); ++i) {
        engine::GameObject* coin = coinsQueue.front();
        coinsQueue.pop_front();
        coin->SetActive(true);
        const float dx = std::uniform_real_distribution<float>(-spread, spread)(random);
        coin->transform().SetPosition(from + engine::Vector3{dx, 0, 0});
        const float duration = std::uniform_real_distribution<float>(shortest, longest)(random);
        engine::Ref<engine::GameObject> ref(coin);
        engine::tween::Move(coin->transform(), targetPosition, duration)
            .SetEase(easeType)
            .OnComplete([this, ref] {
                if (auto* c = ref.Get()) {
                    c->SetActive(false);
                    coinsQueue.push_back(c);
                }
            });
    }
}

}  // namespace stackshot
