#pragma once
// Floating screen texts that follow a world object and rise 200 units in
// 0.75 s. A fixed number is made on the first frame; with every text in flight
// a request shows nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/core/RegisteredInstance.h"

namespace engine {
class Camera;
class Text;
class Transform;
}  // namespace engine

namespace stackshot {

class UIHudSpawner : public engine::Component {
public:
    static UIHudSpawner* Instance() { return RegisteredInstance<UIHudSpawner>::Get(); }

    engine::Template textPrefab;  // its root carries a Text
    int32_t poolAmount = 100;

    const std::vector<engine::Text*>& ScoreTexts() const { return scoreTexts; }

    // Floats `message` in `color` over `target` (a world transform) at `offset`.
    void SpawnText(engine::Transform& target, engine::Vector3 offset, const std::string& message, engine::Color color);

    void Awake() override { RegisteredInstance<UIHudSpawner>::Set(this); }
    void Start() override;

private:
    void Place(engine::Text& text, engine::Transform& target, engine::Vector3 offset, float rise);

    engine::Camera* camera = nullptr;
    std::vector<engine::Text*> scoreTexts;
};

}  // namespace stackshot
