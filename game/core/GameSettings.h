#pragma once
#include "engine/scene/Component.h"

namespace stackshot {

// Fixes the frame rate on its first frame.
class GameSettings : public engine::Component {
public:
    void Start() override;
};

}  // namespace stackshot
