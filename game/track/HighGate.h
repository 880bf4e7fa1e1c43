#pragma once
// A gate high over the track that only a tall enough tower touches. It is
// collected by touch alone (bullets pass it by): the first touch applies its
// value to its stat, hides its labels and plays its collect animation.
#include <string_view>

#include "engine/scene/Component.h"
#include "game/combat/ICollectable.h"
#include "game/track/GateType.h"

namespace engine {
class Animation;
class BoxCollider;
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

namespace stackshot {

class HighGate : public engine::Component, public ICollectable {
public:
    static constexpr float MinHeight = 1;

    float height = 1;  // of the board's bottom above the poles' base, minus one; not below 1
    GateType gateType = GateType::FireRange;
    float value = 0;
    engine::TextMesh* nameText = nullptr;
    engine::TextMesh* valueText = nullptr;
    engine::Transform* leftPole = nullptr;  // poles are 2 units tall at scale 1
    engine::Transform* rightPole = nullptr;
    engine::Transform* gate = nullptr;  // the board
    engine::BoxCollider* col = nullptr;
    engine::GameObject* canvas = nullptr;  // holds the labels
    engine::Animation* anim = nullptr;     // its default clip plays on collect
    bool collected = false;

    std::string_view GateName() const { return stackshot::GateName(gateType); }

    // Places the poles, the board, the collider and the labels for the
    // current height, type and value. Call it after changing them.
    void ApplyLayout();

    void Collect(engine::Vector3 collectPosition) override;

    void Awake() override;
    void Start() override;
};

}  // namespace stackshot
