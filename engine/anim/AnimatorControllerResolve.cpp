/*
 * Turns the names in a controller's parameters and layers into hashes and indices, written back
 * into the same vectors. Parameters are hashed first; then each layer resolves its states, its
 * default state and its any-state transitions. The helpers append to one shared list of problems
 * and carry on after a failure. An index that cannot be resolved is left at -1 (0 for a default
 * state), so the data is fit to play only when the returned list is empty.
 */
#include "engine/anim/AnimatorControllerResolve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/AnimatorHash.h"

namespace engine {
namespace {

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// Calls use hashes, so two names must not share one (a repeated name, or, rarely, a clash).
std::string Clash(const char* what, const std::string& a, const std::string& b) {
    // Equal names give equal hashes, so a repeated name is told apart first; what remains is two
    // different names that FNV-1a maps to one number.
    if (a == b) return std::string("two ") + what + " named " + Quoted(a);
    return std::string(what) + " " + Quoted(a) + " and " + Quoted(b) + " have the same hash; rename one";
}

// Compares the names themselves, not their hashes, so a hash clash cannot pick the wrong entry;
// among repeated names the first wins.
int FindParameter(const std::vector<AnimatorParameter>& parameters, const std::string& name) {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int FindState(const AnimatorLayer& layer, const std::string& name) {
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int>(i);
    return -1;
}

// `-1` and a problem unless `name` is a parameter of `type`.
int ResolveParameter(const std::vector<AnimatorParameter>& parameters, const std::string& name, AnimatorParameterType type,
                     const std::string& where, std::vector<std::string>& problems) {
    const int index = FindParameter(parameters, name);
    if (index < 0) problems.push_back(where + ": no parameter " + Quoted(name));
    else if (parameters[index].type != type)
        problems.push_back(where + ": parameter " + Quoted(name) + " is of type " + ToString(parameters[index].type) +
                           ", not " + ToString(type));
    else return index;
    return -1;
}

void ResolveState(const std::vector<AnimatorParameter>& parameters, const AnimatorLayer& layer, AnimatorState& state,
                  std::vector<std::string>& problems) {
    const std::string where = "layer " + Quoted(layer.name) + ", state " + Quoted(state.name);
    state.nameHash = AnimatorHash(state.name);
    state.fullPathHash = AnimatorHash(layer.name + "." + state.name);
    if (state.name.empty()) problems.push_back("layer " + Quoted(layer.name) + ": a state has no name");
    // Written as a negated test so that NaN fails too. Animator::Step divides by the length, so a
    // zero would make the clip's step infinite or NaN.
    if (!(state.length > 0) || !std::isfinite(state.length))
        problems.push_back(where + ": length must be a positive number of seconds");
    if (!std::isfinite(state.speed)) problems.push_back(where + ": speed must be a finite number");
    // -1 stands both for no speed parameter and for one that failed to resolve; Multiplier reads
    // it as a factor of 1, but only the second adds a problem.
    state.speedParameterIndex = state.speedParameter.empty()
                                    ? -1
                                    : ResolveParameter(parameters, state.speedParameter, AnimatorParameterType::Float,
                                                       where + ", speed parameter", problems);
    for (const AnimationEvent& e : state.events) {
        if (!(e.time >= 0 && e.time <= 1))
            problems.push_back(where + ": event " + Quoted(e.functionName) + " must be at a time from 0 to 1");
        if (e.functionName.empty()) problems.push_back(where + ": an event has no function name");
    }
    // Insertion sort: stable (events at one time fire in the order declared), and the lists are short.
    auto& events = state.events;
    // Events at 0.6, 0.3, 0.3 become 0.3, 0.3, 0.6, the equal ones keeping their order because the
    // test is a strict less-than. ForEachCrossedEvent depends on this ascending order in both
    // directions of play.
    for (size_t i = 1; i < events.size(); ++i)
        for (size_t j = i; j > 0 && events[j].time < events[j - 1].time; --j) std::swap(events[j], events[j - 1]);
}

void ResolveLayer(const std::vector<AnimatorParameter>& parameters, AnimatorLayer& layer,
                  std::vector<std::string>& problems) {
    const std::string where = "layer " + Quoted(layer.name);
    if (layer.name.empty()) problems.push_back("a layer has no name");
    if (layer.states.empty()) problems.push_back(where + ": has no states");
    if (!(layer.defaultWeight >= 0 && layer.defaultWeight <= 1)) problems.push_back(where + ": weight must be from 0 to 1");
    for (size_t i = 0; i < layer.states.size(); ++i) {
        ResolveState(parameters, layer, layer.states[i], problems);
        // Must follow ResolveState, which sets this state's hash; the earlier states got theirs in
        // previous rounds.
        for (size_t j = 0; j < i; ++j)
            if (layer.states[j].nameHash == layer.states[i].nameHash)
                problems.push_back(where + ": " + Clash("states", layer.states[j].name, layer.states[i].name));
    }
    layer.defaultStateIndex = 0;
    if (!layer.defaultState.empty()) {
        // A missing name gives -1, which max turns into 0, so the index falls back to the first
        // state while the check below reports the problem.
        layer.defaultStateIndex = std::max(FindState(layer, layer.defaultState), 0);
        if (FindState(layer, layer.defaultState) < 0)
            problems.push_back(where + ": default state " + Quoted(layer.defaultState) + " is not one of its states");
    }
    for (AnyStateTransition& t : layer.anyStateTransitions) {
        const std::string at = where + ", transition on " + Quoted(t.trigger);
        // TakeTriggeredTransitions indexes the parameter values with this and does not check for
        // -1, so a controller with this problem must not be played.
        t.triggerIndex = ResolveParameter(parameters, t.trigger, AnimatorParameterType::Trigger, at, problems);
        t.destinationIndex = FindState(layer, t.destination);
        if (t.destinationIndex < 0) problems.push_back(at + ": no state " + Quoted(t.destination) + " in the layer");
        // Zero is allowed: FadeTo then switches at once without a cross-fade.
        if (!(t.duration >= 0) || !std::isfinite(t.duration))
            problems.push_back(at + ": duration must be at least 0 seconds");
    }
}

}  // namespace

std::vector<std::string> ResolveController(std::vector<AnimatorParameter>& parameters, std::vector<AnimatorLayer>& layers) {
    std::vector<std::string> problems;
    for (size_t i = 0; i < parameters.size(); ++i) {
        parameters[i].nameHash = AnimatorHash(parameters[i].name);
        if (parameters[i].name.empty()) problems.push_back("a parameter has no name");
        // Three parameters of one name give three problems: one when the second is reached and two
        // at the third.
        for (size_t j = 0; j < i; ++j)
            if (parameters[j].nameHash == parameters[i].nameHash)
                problems.push_back(Clash("parameters", parameters[j].name, parameters[i].name));
    }
    if (layers.empty()) problems.push_back("has no layers");
    for (size_t i = 0; i < layers.size(); ++i) {
        ResolveLayer(parameters, layers[i], problems);
        for (size_t j = 0; j < i; ++j)
            if (layers[j].name == layers[i].name) problems.push_back("two layers named " + Quoted(layers[i].name));
    }
    return problems;
}

}  // namespace engine
