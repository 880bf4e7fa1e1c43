#pragma once
// A target on the track that climbs levels: bullet damage fills its bar, and at
// each level it shows the next model. The damage a level needs grows by an
// ever larger step (health 10 and step 5 need 10, 15, 25, 40, ...), and the
// excess of a hit carries over into the next level.
//
// Past the last model it keeps showing the last one.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/combat/IBulletReceiver.h"

namespace engine {
class GameObject;
class Slider;
class TextMesh;
}  // namespace engine

namespace stackshot {

class UpgradeObject : public engine::Component, public IBulletReceiver {
public:
    float health = 0;                // damage needed for the current level
    float healthIncreaseAmount = 0;  // growth step of health
    engine::Slider* slider = nullptr;
    engine::TextMesh* firstLevelText = nullptr;  // the current level
    engine::TextMesh* lastLevelText = nullptr;   // the next level
    std::vector<engine::GameObject*> models;     // one per level

    int Level() const { return level; }
    float CurrentHealth() const { return currentHealth; }

    void OnEnable() override;
    // A bullet entered the trigger volume: it is used up and its damage counts.
    void OnBulletEntered(float damage, engine::GameObject& bullet) override;
    void OnHit(float damage);
    void SetModel();
    void SetValues();

private:
    // The labels and the bar for the current level and damage.
    void ShowValues();
    void TweenBar();

    int level = 1;
    float currentHealth = 0;
    engine::tween::Tween doValueTween;
};

}  // namespace stackshot
