#pragma once
// Plays an AnimatorController on one object, headless: parameters, states, time,
// cross-fades and clip events. A renderer poses from the current state, its
// normalised time and the cross-fade's weight.
//
// Each frame (Update, or Advance for a given delta), in this order:
//   1. per layer, the first any-state transition whose trigger is set starts, and
//      the trigger is consumed (a trigger no transition takes stays set);
//   2. per layer from the base up, the current state (and, in a cross-fade, the
//      next one) advance by deltaTime x speed x the state's speed x its speed
//      parameter, then their events fire (see ClipTime.h for the rule);
//   3. a cross-fade whose duration has passed ends: the next state becomes current.
// Events fire for layers of weight > 0 (the base layer always weighs 1) and go to
// every AnimationEventReceiver on this object. A receiver may Play or cross-fade:
// the events that layer had left for this frame are then dropped.
//
// Play and the cross-fades take a state by name ("Run" or "Base.Run"; Play also by
// hash) and a layer (-1: the first layer that has the state). Their time argument kKeepTime
// means: a state already playing keeps its time (a cross-fade to the state the layer
// is on or fading to does nothing); another starts at 0. Any other value starts
// there, even when it is the state playing.
//
// Unknown parameters, states and layers, and parameters of the wrong type, log one
// warning per controller and name and are otherwise ignored. No call allocates
// once the controller is bound, warnings aside.
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/LayerPlayback.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    static constexpr int StringToHash(std::string_view name) { return AnimatorHash(name); }

    float speed = 1;                  // multiplies every state's speed and the cross-fades
    bool keepStateOnDisable = false;  // false: enabled again after a disable, it starts over (Rebind)

    const AnimatorController* controller() const { return controller_; }
    // Binds: parameters at their defaults, each layer on its default state from 0.
    // The controller must outlive its use here.
    void SetController(const AnimatorController* controller);
    void Rebind();

    void SetFloat(std::string_view name, float value) { SetFloatAt(StringToHash(name), name, value); }
    void SetFloat(int id, float value) { SetFloatAt(id, {}, value); }
    float GetFloat(std::string_view name) const { return GetFloatAt(StringToHash(name), name); }
    float GetFloat(int id) const { return GetFloatAt(id, {}); }
    void SetInteger(std::string_view name, int value) { SetIntegerAt(StringToHash(name), name, value); }
    void SetInteger(int id, int value) { SetIntegerAt(id, {}, value); }
    int GetInteger(std::string_view name) const { return GetIntegerAt(StringToHash(name), name); }
    int GetInteger(int id) const { return GetIntegerAt(id, {}); }
    void SetBool(std::string_view name, bool value) { SetBoolAt(StringToHash(name), name, value); }
    void SetBool(int id, bool value) { SetBoolAt(id, {}, value); }
    bool GetBool(std::string_view name) const { return GetBoolAt(StringToHash(name), name); }  // triggers too
    bool GetBool(int id) const { return GetBoolAt(id, {}); }
    void SetTrigger(std::string_view name) { SetTriggerAt(StringToHash(name), name, true); }
    void SetTrigger(int id) { SetTriggerAt(id, {}, true); }
    void ResetTrigger(std::string_view name) { SetTriggerAt(StringToHash(name), name, false); }
    void ResetTrigger(int id) { SetTriggerAt(id, {}, false); }

    int layerCount() const { return static_cast<int>(layers_.size()); }
    int GetLayerIndex(std::string_view layerName) const;  // -1 if none
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);  // 0..1; the base layer stays at 1
    bool HasState(int layer, int stateHash) const;

    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime) {
        PlayState(StringToHash(state), state, layer, normalizedTime);
    }
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime) {
        PlayState(stateHash, {}, layer, normalizedTime);
    }
    // Over a fraction of the current state's clip length; the next state starts at
    // `normalizedTimeOffset`.
    void CrossFade(std::string_view state, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    // Over `transitionSeconds`; the next state starts `fixedTimeOffset` seconds in.
    void CrossFadeInFixedTime(std::string_view state, float transitionSeconds, int layer = -1,
                              float fixedTimeOffset = kKeepTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;  // empty unless in a cross-fade
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // One frame of `deltaTime` seconds (before `speed`), as Update does with Time::DeltaTime().
    void Advance(float deltaTime);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        float number = 0;
        int integer = 0;
        bool flag = false;
        bool consumed = false;  // a trigger taken by a transition this frame, reset after all layers looked
    };
    struct Move {
        int state = -1;
        double from = 0, to = 0;
        bool started = false;
    };
    enum class Problem : int { NoController, UnknownParameter, WrongType, UnknownState, BadLayer, NoReceiver };

    void SetFloatAt(int id, std::string_view name, float value);
    float GetFloatAt(int id, std::string_view name) const;
    void SetIntegerAt(int id, std::string_view name, int value);
    int GetIntegerAt(int id, std::string_view name) const;
    void SetBoolAt(int id, std::string_view name, bool value);
    bool GetBoolAt(int id, std::string_view name) const;
    void SetTriggerAt(int id, std::string_view name, bool value);
    const Value* Find(int id, std::string_view name, AnimatorParameterType type) const;
    Value* Find(int id, std::string_view name, AnimatorParameterType type) {
        return const_cast<Value*>(std::as_const(*this).Find(id, name, type));
    }

    void PlayState(int stateHash, std::string_view name, int layer, float normalizedTime);
    bool FindState(int stateHash, std::string_view name, int& layer, int& state) const;
    bool ValidLayer(int layer) const;
    ClipSlot StartSlot(int layer, int state, float normalizedTime) const;
    void PlayAt(int layer, int state, float normalizedTime);
    void FadeTo(int layer, int state, float seconds, float normalizedTime);
    void TakeTriggeredTransitions();
    Move Step(ClipSlot& slot, const AnimatorLayer& layer, float deltaTime) const;
    // False when an event's receiver destroyed this object or rebound the animator:
    // the layers above it then wait for the next frame.
    bool AdvanceLayer(int layer, float deltaTime);
    AnimatorStateInfo Info(int layer, const ClipSlot& slot) const;
    float Multiplier(const AnimatorState& state) const;

    // Logs `message` unless this kind of problem with `key` was already reported.
    template <class MakeMessage>
    void Warn(Problem kind, int key, MakeMessage&& message) const;

    const AnimatorController* controller_ = nullptr;
    std::vector<Value> values_;
    std::vector<LayerPlayback> layers_;
    uint32_t bindCount_ = 0;  // bumped by each bind, so event delivery notices one
    bool resetOnEnable_ = false;
    mutable bool warnedNoController_ = false;
};

}  // namespace engine
