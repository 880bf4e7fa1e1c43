#pragma once
// Spins the object about its own axes, without end or through a given angle
// (coins, signs, props).
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace stackshot {

class ObjectRotator : public engine::Component {
public:
    bool autoRun = false;  // spin without end whenever enabled
    engine::Vector3 axis{0, 1, 0};
    float speed = 90;  // degrees per second

    void Run();             // without end
    void Run(float angle);  // until `angle` degrees are done (the last frame's turn is not trimmed)
    void Stop() { rotate = false; }
    bool IsRotating() const { return rotate; }
    float TotalAngle() const { return totalAngle; }

    void OnEnable() override { rotate = autoRun; }
    void Update() override;

private:
    bool rotate = false;
    bool useAngle = false;
    float angleLimit = 0;
    float totalAngle = 0;
};

}  // namespace stackshot
