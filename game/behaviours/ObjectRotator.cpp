#include "game/behaviours/ObjectRotator.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace stackshot {

void ObjectRotator::Run() {
    rotate = true;
    useAngle = false;
    totalAngle = 0;
}

void ObjectRotator::Run(float angle) {
    angleLimit = angle;
    rotate = true;
    useAngle = true;
    totalAngle = 0;
}

void ObjectRotator::Update() {
    if (!rotate) return;
    const float step = speed * engine::Time::DeltaTime();
    transform().SetLocalRotation(transform().localRotation() * engine::Quaternion::Euler(axis * step));
    // Counted as a size, so a spin with a negative speed stops at its angle too.
    totalAngle += std::abs(step);
    if (useAngle && totalAngle >= angleLimit) rotate = false;
}

}  // namespace stackshot
