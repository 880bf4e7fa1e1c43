// Animator: which state each layer plays, how time moves it, and its events.
#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorWarn.h"
#include "engine/anim/ClipTime.h"

namespace engine {

// A negative `layer` searches the layers from 0 up and the first match wins. `layer` is then
// overwritten with the one found, so callers may index with it only after true.
bool Animator::FindState(int stateHash, std::string_view name, int& layer, int& state) const {
    if (layer >= 0 && !ValidLayer(layer)) return false;
    if (!controller_) return false;
    const int first = layer >= 0 ? layer : 0, last = layer >= 0 ? layer : layerCount() - 1;
    for (int l = first; l <= last; ++l) {
        state = controller_->FindState(l, stateHash);
        if (state >= 0) {
            layer = l;
            return true;
        }
    }
    Warn(Problem::UnknownState, stateHash, [&] { return "no state " + ShownName(stateHash, name); });
    return false;
}

// With kKeepTime a state already playing or being faded to is copied whole, including `started`,
// so an event at its start is not fired again; a state in neither slot starts at 0.
ClipSlot Animator::StartSlot(int layer, int state, float normalizedTime) const {
    const LayerPlayback& l = layers_[layer];
    if (normalizedTime == kKeepTime) {
        if (l.current.state == state) return l.current;
        if (l.inTransition && l.next.state == state) return l.next;
        return {state, 0, true};
    }
    // A start time of 1.5 stays 1.5 for a looping state, half way through its second loop, and
    // becomes 1 otherwise; NaN and infinities become 0.
    double t = std::isfinite(normalizedTime) ? normalizedTime : 0.0;
    if (!controller_->layers()[layer].states[state].loop) t = std::clamp(t, 0.0, 1.0);
    return {state, t, true};
}

void Animator::PlayAt(int layer, int state, float normalizedTime) {
    LayerPlayback& l = layers_[layer];
    // Worked out before the slots are overwritten, because StartSlot may copy from them.
    const ClipSlot slot = StartSlot(layer, state, normalizedTime);
    l.current = slot;
    l.next = {};
    l.inTransition = false;
    l.elapsed = l.duration = 0;
    ++l.epoch;
}

void Animator::FadeTo(int layer, int state, float seconds, float normalizedTime) {
    if (!(seconds > 0)) return PlayAt(layer, state, normalizedTime);
    LayerPlayback& l = layers_[layer];
    // Leaves a running fade and the epoch untouched, so repeating the call each frame does not
    // restart it.
    if (normalizedTime == kKeepTime && l.heading() == state) return;
    // Fading back to the current state, say to Idle during Idle to Run, starts a new Idle at 0,
    // where StartSlot would have copied the old one's time.
    const ClipSlot slot = normalizedTime == kKeepTime ? ClipSlot{state, 0, true} : StartSlot(layer, state, normalizedTime);
    // Interrupting a cross-fade: the side that shows more becomes the source.
    if (l.inTransition && l.fade() >= 0.5f) l.current = l.next;
    l.next = slot;
    l.inTransition = true;
    l.elapsed = 0;
    l.duration = seconds;
    ++l.epoch;
}

void Animator::PlayState(int stateHash, std::string_view name, int layer, float normalizedTime) {
    int state = -1;
    if (FindState(stateHash, name, layer, state)) PlayAt(layer, state, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int state = -1;
    if (!FindState(StringToHash(stateName), stateName, layer, state)) return;
    const LayerPlayback& l = layers_[layer];
    // Has to pick the same side as FadeTo, since the duration is a fraction of the source's
    // length: 0.25 of a 0.8 second state is a 0.2 second fade.
    const int source = l.inTransition && l.fade() >= 0.5f ? l.next.state : l.current.state;
    const float sourceLength = controller_->layers()[layer].states[source].length;
    FadeTo(layer, state, normalizedTransitionDuration * sourceLength, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float transitionSeconds, int layer, float fixedTimeOffset) {
    int state = -1;
    if (!FindState(StringToHash(stateName), stateName, layer, state)) return;
    const float length = controller_->layers()[layer].states[state].length;
    // The offset is in seconds of the destination: 0.2 into a 0.8 second state is 0.25. kKeepTime
    // goes through undivided so that FadeTo still recognises it.
    FadeTo(layer, state, transitionSeconds, fixedTimeOffset == kKeepTime ? kKeepTime : fixedTimeOffset / length);
}

void Animator::TakeTriggeredTransitions() {
    const auto& layers = controller_->layers();
    bool taken = false;
    for (size_t i = 0; i < layers.size(); ++i)
        for (const AnyStateTransition& t : layers[i].anyStateTransitions) {
            Value& trigger = values_[t.triggerIndex];
            if (!trigger.flag) continue;
            // A skipped transition does not consume its trigger, which stays set for a later
            // transition, layer or frame.
            if (!t.canTransitionToSelf && layers_[i].heading() == t.destinationIndex) continue;
            FadeTo(static_cast<int>(i), t.destinationIndex, t.duration, 0);
            trigger.consumed = taken = true;
            break;
        }
    // After every layer looked, so layers listening to one trigger all take it.
    if (taken)
        for (Value& v : values_)
            if (v.consumed) v.flag = v.consumed = false;
}

float Animator::Multiplier(const AnimatorState& state) const {
    return state.speedParameterIndex >= 0 ? values_[state.speedParameterIndex].number : 1.0f;
}

Animator::Move Animator::Step(ClipSlot& slot, const AnimatorLayer& layer, float deltaTime) const {
    const AnimatorState& state = layer.states[slot.state];
    // For a 0.8 second state at speed 1, a frame of 0.1 seconds moves normalised time by 0.125.
    const double delta = static_cast<double>(deltaTime) * state.speed * Multiplier(state) / state.length;
    // Copies the old time and `started` before they change; ForEachCrossedEvent needs both to fire
    // an event lying exactly at the start.
    Move move{slot.state, slot.time, 0, slot.started};
    slot.time = move.to = StepClipTime(slot.time, delta, state.loop);
    slot.started = false;
    return move;
}

// Moves both clocks and the fade before sending events, so receivers already see this frame's
// times. Returns false when the object is gone or was bound again, and the caller must then stop.
bool Animator::AdvanceLayer(int layer, float deltaTime) {
    const AnimatorController* controller = controller_;
    const AnimatorLayer& def = controller->layers()[layer];
    LayerPlayback& l = layers_[layer];
    const Move current = Step(l.current, def, deltaTime);
    Move next;
    bool fadeDone = false;
    if (l.inTransition) {
        next = Step(l.next, def, deltaTime);
        l.elapsed += std::fabs(deltaTime);
        fadeDone = l.elapsed >= l.duration;
    }
    // Layer 0 ignores its weight; others at weight 0 keep time, but their events are skipped, not
    // saved up.
    if (layer == 0 || l.weight > 0) {
        // Receivers may change course (Play, cross-fade, another controller) or destroy
        // this object outright; what this layer had left is then dropped. The object's
        // life is watched from the first event on: until one fires nothing can end it.
        std::shared_ptr<bool> alive;
        const uint32_t epoch = l.epoch, bind = bindCount_;
        auto deliver = [&](const AnimationEvent& e) {
            if (!alive) alive = LifeToken();
            if (SendAnimationEvent(gameObject(), e.functionName) == 0)
                Warn(Problem::NoReceiver, AnimatorHash(e.functionName),
                     [&] { return "no receiver for animation event \"" + e.functionName + "\""; });
            // The order matters: members can be read only while the object lives, and the layer
            // index means the same only under the same binding.
            return *alive && bindCount_ == bind && layers_[layer].epoch == epoch;
        };
        auto crossed = [&](const Move& m) {
            if (m.state < 0) return true;
            const AnimatorState& s = def.states[m.state];
            return ForEachCrossedEvent(s.events, m.from, m.to, s.loop, m.started, deliver);
        };
        // `alive` is set here, since only `deliver` can stop the walk. After a mere change of
        // course the other layers still advance, and the old `fadeDone` must not end the new fade.
        if (!crossed(current) || !crossed(next)) return *alive && bindCount_ == bind;
    }
    if (fadeDone) layers_[layer].FinishTransition();
    return true;
}

void Animator::Advance(float deltaTime) {
    if (!controller_) return;
    const float dt = deltaTime * speed;
    // Triggers go first, so a state entered now is also stepped in this frame and can fire an
    // event at 0.
    TakeTriggeredTransitions();
    for (int i = 0; i < layerCount(); ++i)
        if (!AdvanceLayer(i, dt)) return;
}

AnimatorStateInfo Animator::Info(int layer, const ClipSlot& slot) const {
    if (slot.state < 0) return {};
    const AnimatorState& s = controller_->layers()[layer].states[slot.state];
    AnimatorStateInfo info;
    info.name = s.name;
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.normalizedTime = static_cast<float>(slot.time);
    info.length = s.length;
    info.speed = s.speed;
    info.speedMultiplier = Multiplier(s);
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return ValidLayer(layer) ? Info(layer, layers_[layer].current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return ValidLayer(layer) && layers_[layer].inTransition ? Info(layer, layers_[layer].next) : AnimatorStateInfo{};
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    // A layer that is not fading reports progress 0 and duration 0, the same as one out of range.
    if (!ValidLayer(layer) || !layers_[layer].inTransition) return {};
    return {layers_[layer].fade(), layers_[layer].duration};
}

bool Animator::IsInTransition(int layer) const { return ValidLayer(layer) && layers_[layer].inTransition; }

}  // namespace engine
