/*
 * Reads controller content into the same structs the controller is made of, then replays them
 * through AnimatorControllerBuilder, so that content and code pass the same checks. The ReadJson
 * overloads nest: a layer reads its states and transitions, a state its events. They fill only
 * what the content states, while hashes and indices are left for the builder's resolving step.
 * RegisterAnimationTypes ties the loader to its type name.
 */
#include "engine/anim/AnimatorControllerJson.h"

#include <stdexcept>

#include "engine/anim/AnimatorControllerBuilder.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonReader.h"

namespace engine {

// Found by argument-dependent lookup from JsonReader's templates; local to this file.
static void ReadJson(const JsonReader& reader, AnimationEvent& e) {
    reader.Required("time", e.time);
    reader.Required("function", e.functionName);
}

static void ReadJson(const JsonReader& reader, AnyStateTransition& t) {
    reader.Required("trigger", t.trigger);
    reader.Required("to", t.destination);
    reader.Optional("duration", t.duration);
    reader.Optional("canTransitionToSelf", t.canTransitionToSelf);
}

// The defaults for absent keys are the struct's own initialisers, such as speed 1 and no loop, so
// changing those changes what existing content means.
static void ReadJson(const JsonReader& reader, AnimatorState& s) {
    reader.Required("name", s.name);
    reader.Required("length", s.length);
    reader.Optional("loop", s.loop);
    reader.Optional("speed", s.speed);
    reader.Optional("speedParameter", s.speedParameter);
    reader.Optional("events", s.events);
}

static void ReadJson(const JsonReader& reader, AnimatorLayer& l) {
    reader.Required("name", l.name);
    reader.Optional("weight", l.defaultWeight);
    reader.Optional("defaultState", l.defaultState);
    reader.Required("states", l.states);
    reader.Optional("anyState", l.anyStateTransitions);
}

static void ReadJson(const JsonReader& reader, AnimatorParameter& p) {
    reader.Required("name", p.name);
    using T = AnimatorParameterType;
    // The type has to be read first, as it chooses which field "default" goes into. For a trigger
    // that key is not read at all.
    reader.Enum("type", p.type, {{"float", T::Float}, {"int", T::Int}, {"bool", T::Bool}, {"trigger", T::Trigger}});
    if (p.type == T::Float) reader.Optional("default", p.defaultFloat);
    if (p.type == T::Int) reader.Optional("default", p.defaultInt);
    if (p.type == T::Bool) reader.Optional("default", p.defaultBool);
}

void LoadAnimatorController(AnimatorController& controller, JsonReader& reader) {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    reader.Optional("parameters", parameters);
    reader.Required("layers", layers);

    // The structs are not handed over directly: going through the builder is what gets them
    // resolved and checked.
    AnimatorControllerBuilder builder;
    for (const AnimatorParameter& p : parameters) switch (p.type) {
            case AnimatorParameterType::Float: builder.Float(p.name, p.defaultFloat); break;
            case AnimatorParameterType::Int: builder.Int(p.name, p.defaultInt); break;
            case AnimatorParameterType::Bool: builder.Bool(p.name, p.defaultBool); break;
            case AnimatorParameterType::Trigger: builder.Trigger(p.name); break;
        }
    for (const AnimatorLayer& l : layers) {
        builder.Layer(l.name, l.defaultWeight);
        if (!l.defaultState.empty()) builder.DefaultState(l.defaultState);
        for (const AnimatorState& s : l.states) {
            // State must come first, because Speed and Event act on the state last added. Speed is
            // called for every state, with 1 where the content gives none.
            builder.State(s.name, s.length, s.loop, s.speedParameter).Speed(s.speed);
            for (const AnimationEvent& e : s.events) builder.Event(e.time, e.functionName);
        }
        // File order is kept, since an animator takes the first transition whose trigger is set.
        for (const AnyStateTransition& t : l.anyStateTransitions)
            builder.AnyState(t.trigger, t.destination, t.duration, t.canTransitionToSelf);
    }
    // The builder throws one message that names every problem; it is passed on as a content error
    // through the reader.
    try {
        builder.BuildInto(controller);
    } catch (const std::invalid_argument& e) {
        reader.Invalid("", e.what());
    }
}

void RegisterAnimationTypes(AssetDatabase& database) {
    database.RegisterType<AnimatorController>("AnimatorController", LoadAnimatorController);
}

}  // namespace engine
