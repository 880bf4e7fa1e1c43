#pragma once
// A money pickup. Its object is tagged "Money", which the runner's contacts pay
// out; a pickup hidden inside something keeps its collider off until released.
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace stackshot {

class Money : public engine::Component {
public:
    engine::Collider* moneyCollider = nullptr;
    engine::Collider* MoneyCollider() const { return moneyCollider; }

    void SetCollider(bool state);
};

}  // namespace stackshot
