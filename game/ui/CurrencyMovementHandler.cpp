#include "game/ui/CurrencyMovementHandler.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UILayout.h"
#include "game/feedback/AudioManager.h"

namespace stackshot {

void CurrencyMovementHandler::Awake() {
    RegisteredInstance<CurrencyMovementHandler>::Set(this);
    flights.reserve(static_cast<size_t>(std::max(0, maxCoins)));
    coinsQueue.reserve(static_cast<size_t>(std::max(0, maxCoins)));
    if (!animatedCoinPrefab) return;
    for (int i = 0; i < maxCoins; ++i) {
        engine::GameObject& coin = engine::Instantiate(animatedCoinPrefab, &transform());
        coin.SetActive(false);
        coinsQueue.push_back(&coin);
    }
}

// A user interface object's own position is its offset from its anchors, not
// where it is drawn: positions here are laid out from the screen's pixels, in
// the coins' parent's units (which this handler's transform carries).
engine::Vector3 CurrencyMovementHandler::CoinPositionAt(engine::Vector2 screen) const {
    const engine::UISpace space = engine::SpaceOf(gameObject());
    const engine::Vector3 base = transform().position();
    const float sx = space.scale.x != 0 ? space.scale.x : 1, sy = space.scale.y != 0 ? space.scale.y : 1;
    return {base.x + (screen.x - space.origin.x) / sx, base.y + (screen.y - space.origin.y) / sy, base.z};
}

engine::Vector3 CurrencyMovementHandler::TargetPosition() {
    if (!targetRead && target) {
        const engine::Rect r = engine::SpaceOf(target->gameObject()).ScreenRect();
        targetPosition = CoinPositionAt(r.Center());
        targetRead = true;
    }
    return targetPosition;
}

void CurrencyMovementHandler::Animate(engine::Vector3 from, int amount) {
    const engine::Vector3 to = TargetPosition();
    bool first = true;  // the flight's first coin chimes as it lands
    const float shortest = std::min(minAnimDuration, maxAnimDuration);
    const float longest = std::max(minAnimDuration, maxAnimDuration);
    for (int i = 0; i < amount && !coinsQueue.empty(); ++i) {
        engine::GameObject* coin = coinsQueue.front();
        coinsQueue.erase(coinsQueue.begin());
        coin->SetActive(true);
        const float dx = random.Range(-spread, spread);
        const engine::Vector3 start = from + engine::Vector3{dx, 0, 0};
        coin->transform().SetPosition(start);
        const float duration = random.Range(shortest, longest);
        flights.push_back({coin, start, to, duration, 0, first});
        first = false;
    }
}

// The coins move themselves rather than through the shared tweens: a flight
// only shows, and must not change the order in which the game's own tweens run.
void CurrencyMovementHandler::Update() {
    const float dt = engine::Time::DeltaTime();
    bool chime = false;
    for (size_t i = 0; i < flights.size();) {
        Flight& f = flights[i];
        f.elapsed += dt;
        const float t = f.duration > 0 ? std::min(1.0f, f.elapsed / f.duration) : 1.0f;
        const float k = engine::tween::Evaluate(easeType, t);
        f.coin->transform().SetPosition(f.from + (f.to - f.from) * k);
        if (t < 1) {
            ++i;
            continue;
        }
        f.coin->SetActive(false);
        coinsQueue.push_back(f.coin);
        chime |= f.chimes;
        f = flights.back();
        flights.pop_back();
    }
    if (auto* audio = chime ? AudioManager::Instance() : nullptr) audio->Play(Audio::Money);
}

}  // namespace stackshot
