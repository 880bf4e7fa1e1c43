#pragma once
// A full-screen panel. Showing or hiding it activates or deactivates its object.
#include <functional>

#include "engine/scene/Component.h"
#include "game/ui/PanelType.h"

namespace stackshot {

class PanelBase : public engine::Component {
public:
    PanelType Type() const { return type_; }

    void OnEnable() override { Notify(true); }
    void OnDisable() override { Notify(false); }

    // Sees every panel shown or hidden (the headless report). Class-wide.
    static inline std::function<void(PanelType, bool)> visibilityObserver;

protected:
    explicit PanelBase(PanelType type) : type_(type) {}

private:
    void Notify(bool shown) {
        if (visibilityObserver) visibilityObserver(type_, shown);
    }
    PanelType type_;
};

}  // namespace stackshot
