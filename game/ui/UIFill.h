#pragma once
// A progress bar that follows the evolution or capacity progress smoothly:
// at `speed` when close, up to twice as fast while the gap is 0.1 or more.
// It drives whatever is on its object: an image's fill, a slider, or a
// renderer's local z scale.
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Slider;
class MeshRenderer;
}  // namespace engine

namespace stackshot {

class UIFill : public engine::Component {
public:
    enum class FillTypes : int32_t { Evolution = 0, Capasity = 1 };

    FillTypes fillType = FillTypes::Evolution;
    float speed = 1;  // per second

    float Percent() const { return percent; }
    float Value() const { return value; }
    float NewSpeed() const { return newSpeed; }

    void Start() override;
    void Update() override;
    // One step of `dt` seconds towards `target` (the per-frame work, given a target).
    void Step(float target, float dt);

private:
    void Apply();

    engine::Image* fill = nullptr;
    engine::Slider* slider = nullptr;
    engine::MeshRenderer* mesh = nullptr;
    float percent = 0;
    float value = 0;
    float newSpeed = 0;
};

}  // namespace stackshot
