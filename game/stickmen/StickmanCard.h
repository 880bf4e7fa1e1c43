#pragma once
// A card on the track showing a stickman of some age. Hits on its meter raise
// the age one step per threshold, flipping the card to the face that already
// wears the new age; running into it hands the shown stickman to the tower
// (Add) or swaps it for the weakest one (Replace).
#include <cstdint>

#include "engine/base/ListenerList.h"
#include "engine/scene/Component.h"
#include "game/combat/ICollectable.h"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

namespace stackshot {

class CumulativeDamage;
class Stickman;

class StickmanCard : public engine::Component, public ICollectable {
public:
    enum class CardType : int32_t { Add = 0, Replace = 1 };
    static constexpr float kFlipSeconds = 0.3f;

    int cardAge = 1;
    CardType cardType = CardType::Add;
    engine::Transform* cardTransform = nullptr;
    Stickman* frontStickman = nullptr;
    Stickman* backStickman = nullptr;
    engine::TextMesh* currentLevelText = nullptr;
    engine::TextMesh* nextLevelText = nullptr;
    CumulativeDamage* cumulativeDamage = nullptr;
    engine::GameObject* defaultCanvas = nullptr;
    engine::GameObject* maxCanvas = nullptr;

    int CardAge() const { return cardAge; }
    bool Max() const { return max; }
    bool Collected() const { return collected; }
    Stickman* CurrentStickman() const { return currentStickman; }

    void Collect(engine::Vector3 collectPosition) override;
    // The meter reached its next threshold.
    void OnReach();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void UpdateCard(bool rotateOnChange);

    bool max = false;
    int nextCardAge = 2;
    bool collected = false;
    Stickman* currentStickman = nullptr;
    engine::ListenerId reachListener = 0;
    float faceYaw = 0;  // the yaw the card is turning to, kept exactly rather than read back from Euler angles
};

}  // namespace stackshot
