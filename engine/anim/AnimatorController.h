#pragma once
// The data an Animator plays, shared by every animator that uses it: parameters
// with their defaults, and layers of states. Made by AnimatorControllerBuilder or
// read from content (AnimatorControllerJson.h); it is complete and checked once made.
//
// Layer 0 is the base layer. Each layer plays one state at a time (two during a
// cross-fade), starting with its default state. A state is a clip: its length in
// seconds, whether it loops, its speed (times an optional float parameter, such
// as a fire rate) and its events. A layer may also have any-state transitions: when
// the trigger is set, the layer cross-fades to the destination and the trigger is
// consumed.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/assets/Asset.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

const char* ToString(AnimatorParameterType type);

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;  // of "Layer.State"
    float length = 1;      // seconds of one loop at speed 1
    bool loop = false;
    float speed = 1;
    std::string speedParameter;  // a float parameter multiplying speed; empty: none
    int speedParameterIndex = -1;
    std::vector<AnimationEvent> events;  // sorted by time
};

struct AnyStateTransition {
    std::string trigger;
    int triggerIndex = -1;
    std::string destination;
    int destinationIndex = -1;
    float duration = 0;               // seconds of the cross-fade; 0 switches at once
    bool canTransitionToSelf = true;  // false: ignored (trigger kept) while already heading there
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1;   // ignored for the base layer, which always weighs 1
    std::string defaultState;  // empty: the first state
    int defaultStateIndex = 0;
    std::vector<AnimatorState> states;
    std::vector<AnyStateTransition> anyStateTransitions;  // checked in order
};

class AnimatorController : public Asset {
public:
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }

    // Index or -1.
    int FindParameter(int nameHash) const;
    int FindLayer(std::string_view name) const;
    int FindState(int layer, int nameHash) const;  // short name or "Layer.State"

    // Names already warned about by animators of this controller, so that a typo
    // repeated by many animators (or every frame) is reported once.
    bool FirstWarning(int key, int kind) const;

private:
    friend class AnimatorControllerBuilder;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
    mutable std::vector<std::pair<int, int>> warned_;
};

}  // namespace engine
