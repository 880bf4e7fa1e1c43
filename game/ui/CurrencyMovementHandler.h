#pragma once
// Coins that fly to the coin counter. A fixed number is made up front and
// recycled; asking for more than are idle shows only the idle ones. The
// counter chimes when the first coin of each flight lands. Their scatter comes
// from a stream of the game seed apart from the game's chance (Random::Stream).
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"
#include "game/core/Random.h"
#include "game/core/RegisteredInstance.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace stackshot {

class CurrencyMovementHandler : public engine::Component {
public:
    // The scene's handler, set when it initialises; empty once it is destroyed.
    static CurrencyMovementHandler* Instance() { return RegisteredInstance<CurrencyMovementHandler>::Get(); }

    engine::Template animatedCoinPrefab;
    engine::Transform* target = nullptr;  // where coins fly to, read once
    int32_t maxCoins = 100;
    float minAnimDuration = 0.65f;
    float maxAnimDuration = 0.65f;
    engine::tween::Ease easeType = engine::tween::Ease::InBack;
    float spread = 50;  // largest sideways offset of a coin's start, both ways

    // Plays `amount` coins from `collectedCoinPosition` (a world position in
    // the user interface) to the target.
    void AddCoins(engine::Vector3 collectedCoinPosition, int amount) { Animate(collectedCoinPosition, amount); }

    int IdleCoins() const { return static_cast<int>(coinsQueue.size()); }
    // The position a coin takes to show at `screen` (pixels from the bottom-left).
    engine::Vector3 CoinPositionAt(engine::Vector2 screen) const;
    // Where the coins fly to: the target's centre as it is drawn.
    engine::Vector3 TargetPosition();

    void Awake() override;
    void Update() override;

private:
    void Animate(engine::Vector3 collectedCoinPosition, int amount);

    struct Flight {
        engine::GameObject* coin;
        engine::Vector3 from, to;
        float duration, elapsed;
        bool chimes;
    };
    // Idle coins, oldest first: a vector kept at its size from Awake (a deque
    // allocated as coins cycled through it while a level ran).
    std::vector<engine::GameObject*> coinsQueue;
    std::vector<Flight> flights;  // coins in the air
    engine::Vector3 targetPosition{};
    bool targetRead = false;  // read at the first flight, once the layout has settled
    static constexpr uint32_t kCoinFlightStream = 0xc014;
    Random::Stream random{kCoinFlightStream};  // made with the scene, after the game is seeded
};

}  // namespace stackshot
