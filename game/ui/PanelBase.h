#pragma once
// A full-screen panel. Showing or hiding it activates or deactivates its object,
// and tells the runtime's GameWatch (the headless report).
#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"
#include "game/core/GameWatch.h"
#include "game/ui/PanelType.h"

namespace stackshot {

class PanelBase : public engine::Component {
public:
    PanelType Type() const { return type_; }

    void OnEnable() override { Notify(true); }
    void OnDisable() override { Notify(false); }

protected:
    explicit PanelBase(PanelType type) : type_(type) {}

private:
    void Notify(bool shown) {
        if (engine::Runtime::HasCurrent()) GameWatch::Current().Panel(type_, shown);
    }
    PanelType type_;
};

}  // namespace stackshot
