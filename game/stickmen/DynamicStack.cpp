/*
 * Sways a list of transforms by adding to each one's starting local angles a lean that follows the
 * slide movement's direction and grows with the index. Start records those angles by index and
 * LateUpdate eases towards angle plus lean, so the list must be filled before Start runs.
 */
#include "game/stickmen/DynamicStack.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/movement/SlideMovement.h"

namespace stackshot {

void DynamicStack::Start() {
    tr = &transform();
    startRotations.clear();
    startRotations.reserve(stack.size());
    // A null entry still takes a slot, so both lists share the same indexes.
    for (auto* t : stack) startRotations.push_back(t ? t->localEulerAngles() : engine::Vector3{});
}

void DynamicStack::LateUpdate() {
    if (!slideMovement) return;
    movingDirection = slideMovement->MovingDirection();
    const float s = inverse ? -1.0f : 1.0f;
    const float weight = engine::Mathf::Clamp01(engine::Time::DeltaTime() * leanSpeed);
    for (size_t i = 0; i < stack.size() && i < startRotations.size(); ++i) {
        if (!stack[i]) continue;
        const float fi = static_cast<float>(i);
        // With z 1, leanAngle.x 5 and an increment of 2, index 3 leans 11 degrees.
        additionalRotation = {movingDirection.z * (leanAngle.x + leanAngleIncrement.x * fi), 0,
                              movingDirection.x * (leanAngle.y + leanAngleIncrement.y * fi)};
        newRotation = startRotations[i] + additionalRotation * s;
        stack[i]->SetLocalRotation(
            engine::Quaternion::Lerp(stack[i]->localRotation(), engine::Quaternion::Euler(newRotation), weight));
    }
}

void DynamicStack::GetCilds() {
    stack.clear();
    auto collect = [this](auto& self, engine::Transform& t) -> void {
        for (auto* child : t.children()) {
            stack.push_back(child);
            self(self, *child);
        }
    };
    collect(collect, transform());
}

}  // namespace stackshot
