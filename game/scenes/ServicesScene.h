#pragma once
// The publisher services of the main scene: the analytics handler and the ads
// controller on the managers, the developer frame-rate display (shown once its
// switch is on) and the hidden developer panel on the canvas.
namespace engine {
class Transform;
}

namespace stackshot {

void BuildServices(engine::Transform& managers, engine::Transform& canvas);

}  // namespace stackshot
