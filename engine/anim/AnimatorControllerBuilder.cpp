/*
 * Collects parameters, layers and states through chained calls, then checks them all at once and
 * fills a controller. Order matters: State, DefaultState and AnyState apply to the layer added
 * last, and Speed and Event to the last state of that layer. Mistakes in this order are noted in
 * misuse_ rather than thrown, so that BuildInto can report them together with what
 * ResolveController finds.
 */
#include "engine/anim/AnimatorControllerBuilder.h"

#include <stdexcept>

#include "engine/anim/AnimatorControllerResolve.h"

namespace engine {

// The reference points into parameters_ and may dangle after the next AddParameter, so callers use
// it at once.
AnimatorParameter& AnimatorControllerBuilder::AddParameter(std::string name, AnimatorParameterType type) {
    AnimatorParameter& p = parameters_.emplace_back();
    p.name = std::move(name);
    p.type = type;
    return p;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Float(std::string name, float defaultValue) {
    AddParameter(std::move(name), AnimatorParameterType::Float).defaultFloat = defaultValue;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Int(std::string name, int defaultValue) {
    AddParameter(std::move(name), AnimatorParameterType::Int).defaultInt = defaultValue;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Bool(std::string name, bool defaultValue) {
    AddParameter(std::move(name), AnimatorParameterType::Bool).defaultBool = defaultValue;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Trigger(std::string name) {
    AddParameter(std::move(name), AnimatorParameterType::Trigger);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Layer(std::string name, float weight) {
    AnimatorLayer& layer = layers_.emplace_back();
    layer.name = std::move(name);
    layer.defaultWeight = weight;
    return *this;
}

AnimatorLayer& AnimatorControllerBuilder::CurrentLayer() {
    // Lets a controller with one layer skip the Layer call. A Layer call that follows then adds
    // layer 1, not the base layer.
    if (layers_.empty()) Layer("Base");
    return layers_.back();
}

AnimatorState* AnimatorControllerBuilder::LastState(const char* call) {
    // Looks at the last layer only: Speed straight after a new Layer is a misuse even when an
    // earlier layer has states.
    if (layers_.empty() || layers_.back().states.empty()) {
        misuse_.push_back(std::string(call) + " comes before any State of its layer");
        return nullptr;
    }
    return &layers_.back().states.back();
}

AnimatorControllerBuilder& AnimatorControllerBuilder::DefaultState(std::string name) {
    CurrentLayer().defaultState = std::move(name);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::State(std::string name, float length, bool loop,
                                                            std::string speedParameter) {
    AnimatorState& state = CurrentLayer().states.emplace_back();
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    state.speedParameter = std::move(speedParameter);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Speed(float speed) {
    // On misuse the call changes nothing, and the chain goes on to the next call.
    if (AnimatorState* state = LastState("Speed")) state->speed = speed;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Event(float normalizedTime, std::string functionName) {
    if (AnimatorState* state = LastState("Event")) state->events.push_back({normalizedTime, std::move(functionName)});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::AnyState(std::string trigger, std::string destination, float duration,
                                                               bool canTransitionToSelf) {
    // Trigger and destination are kept as plain names here. The order of the calls is the order in
    // which the transitions are checked.
    AnyStateTransition& t = CurrentLayer().anyStateTransitions.emplace_back();
    t.trigger = std::move(trigger);
    t.destination = std::move(destination);
    t.duration = duration;
    t.canTransitionToSelf = canTransitionToSelf;
    return *this;
}

void AnimatorControllerBuilder::BuildInto(AnimatorController& controller) const {
    // Works on copies, so the builder stays as it was and can build again or be extended
    // afterwards.
    std::vector<AnimatorParameter> parameters = parameters_;
    std::vector<AnimatorLayer> layers = layers_;
    std::vector<std::string> problems = misuse_;
    for (std::string& p : ResolveController(parameters, layers)) problems.push_back(std::move(p));
    if (!problems.empty()) {
        std::string message = "animator controller";
        // Two problems A and B read "animator controller: A; B".
        for (size_t i = 0; i < problems.size(); ++i) message += (i ? "; " : ": ") + problems[i];
        throw std::invalid_argument(message);
    }
    // Reached only without problems, so a build that throws leaves the controller's old content in
    // place.
    controller.parameters_ = std::move(parameters);
    controller.layers_ = std::move(layers);
    // The new content starts with no names reported, so a warning given for the old content can be
    // logged again.
    controller.warned_.clear();
}

AnimatorController AnimatorControllerBuilder::Build() const {
    AnimatorController controller;
    BuildInto(controller);
    return controller;
}

}  // namespace engine
