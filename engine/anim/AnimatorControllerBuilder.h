#pragma once
// Defines an AnimatorController in code, in the order one reads it:
//
//   AnimatorControllerBuilder()
//       .Float("FireRate", 1).Trigger("Run")
//       .Layer("Base").State("Idle", 1, true).State("Run", 0.8f, true).AnyState("Run", "Run", 0.1f)
//       .Layer("Fire").State("Fire", 0.5f, true, "FireRate").Event(0.3f, "Ready").Event(0.6f, "Fire")
//       .Build();
//
// States, transitions and DefaultState belong to the layer last started (a "Base"
// layer if none was); Speed and Event to the state last added. A layer's first state
// is its default unless DefaultState names another. Build checks everything at
// once and throws std::invalid_argument naming every problem.
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimatorControllerBuilder {
public:
    AnimatorControllerBuilder& Float(std::string name, float defaultValue = 0);
    AnimatorControllerBuilder& Int(std::string name, int defaultValue = 0);
    AnimatorControllerBuilder& Bool(std::string name, bool defaultValue = false);
    AnimatorControllerBuilder& Trigger(std::string name);

    AnimatorControllerBuilder& Layer(std::string name, float weight = 1);
    AnimatorControllerBuilder& DefaultState(std::string name);
    AnimatorControllerBuilder& State(std::string name, float length, bool loop = false, std::string speedParameter = {});
    AnimatorControllerBuilder& Speed(float speed);
    AnimatorControllerBuilder& Event(float normalizedTime, std::string functionName);
    // On `trigger`, from whatever state, cross-fade to `destination` over `duration` seconds.
    AnimatorControllerBuilder& AnyState(std::string trigger, std::string destination, float duration = 0,
                                        bool canTransitionToSelf = true);

    AnimatorController Build() const;
    // Fills `controller` in place, keeping its asset name and file (content loading).
    void BuildInto(AnimatorController& controller) const;

private:
    AnimatorParameter& AddParameter(std::string name, AnimatorParameterType type);
    AnimatorLayer& CurrentLayer();
    AnimatorState* LastState(const char* call);

    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
    std::vector<std::string> misuse_;  // calls made out of order
};

}  // namespace engine
