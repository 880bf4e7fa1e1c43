#pragma once
#include "engine/scene/Component.h"

namespace stackshot {

class GameLevel;

// Marks the root object of a level scene.
class EnvironmentRoot : public engine::Component {
public:
    void Init(GameLevel*) {}
};

}  // namespace stackshot
