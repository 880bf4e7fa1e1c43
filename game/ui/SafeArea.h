#pragma once
// Keeps a panel's anchors on the screen's safe area (clear of notches and
// rounded corners), checking every frame until stopped or destroyed.
#include "engine/math/Color.h"
#include "engine/rx/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class UIRect;
}

namespace stackshot {

class SafeArea : public engine::Component {
public:
    engine::UIRect* panel = nullptr;  // this object's rect, found when it initialises

    void Awake() override;
    void Start() override;
    void Stop() { subscription.Dispose(); }

private:
    void Refresh();

    engine::Rect lastSafeArea{};
    engine::rx::Subscription subscription;
};

}  // namespace stackshot
