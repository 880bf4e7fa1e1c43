#pragma once
// Marks a holder point (the tower base or a body's shoulders). The tower logic
// uses plain transforms; this only records what a point is for.
#include "engine/scene/Component.h"

namespace stackshot {

class StickmanHolder : public engine::Component {
public:
    bool isMain = false;
    int Index = 0;

    void Init(int index) { Index = index; }
    void SetAsMainHolder() { isMain = true; }
    bool IsMain() const { return isMain; }
};

}  // namespace stackshot
