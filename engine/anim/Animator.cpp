/*
 * Holds one object's own parameter values and layer playback for a controller, and the checked
 * access to them. Rebind sizes values_ and layers_ to match the controller's lists, so an index
 * found in the controller fits here as well. The typed getters and setters reach their value
 * through Find, which warns and gives null for a bad id or type; the layer weight calls are
 * checked by ValidLayer. Until SetController has bound a controller, these lookups fail and the
 * getters return 0 or false.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorWarn.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace engine {

// Binds again even when the pointer is unchanged, which puts parameters and layers back to their
// defaults.
void Animator::SetController(const AnimatorController* controller) {
    controller_ = controller;
    Rebind();
}

void Animator::Rebind() {
    ++bindCount_;
    // With both lists empty, layerCount() is 0 and ValidLayer turns down every index.
    if (!controller_) {
        values_.clear();
        layers_.clear();
        return;
    }
    const auto& parameters = controller_->parameters();
    // Overwrites old entries too, so a trigger that was set but not yet taken is dropped.
    values_.assign(parameters.size(), Value{});
    for (size_t i = 0; i < parameters.size(); ++i) {
        values_[i].number = parameters[i].defaultFloat;
        values_[i].integer = parameters[i].defaultInt;
        values_[i].flag = parameters[i].defaultBool;
    }
    const auto& layers = controller_->layers();
    layers_.resize(layers.size());
    for (size_t i = 0; i < layers.size(); ++i)
        layers_[i].Reset(layers[i].defaultStateIndex, i == 0 ? 1.0f : layers[i].defaultWeight);
}

// Reset on the way back rather than on the way out: OnDisable also runs at destruction,
// when the controller may already be gone.
void Animator::OnDisable() { resetOnEnable_ = !keepStateOnDisable; }

void Animator::OnEnable() {
    // Only a disable sets the flag, so a first enable keeps parameters that were set before it.
    if (resetOnEnable_) Rebind();
    resetOnEnable_ = false;
}

void Animator::Update() { Advance(Time::DeltaTime()); }

// Maps the id to the controller's parameter index and returns the value at that index. The name is
// used only for the warning text and is empty when the caller passed a hash. The pointer leads
// into values_, so don't hold it across a Rebind.
const Animator::Value* Animator::Find(int id, std::string_view name, AnimatorParameterType type) const {
    if (!controller_) {
        Warn(Problem::NoController, 0, [] { return std::string("no controller"); });
        return nullptr;
    }
    const int index = controller_->FindParameter(id);
    if (index < 0) {
        Warn(Problem::UnknownParameter, id, [&] { return "no parameter " + ShownName(id, name); });
        return nullptr;
    }
    const AnimatorParameterType actual = controller_->parameters()[index].type;
    // A trigger reads like a bool.
    const bool readsAsBool = type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger;
    // Asking for an Int when the parameter is a Float ends here, and GetIntegerAt then returns 0.
    if (actual != type && !readsAsBool) {
        Warn(Problem::WrongType, id, [&] {
            return "parameter " + ShownName(id, name) + " is of type " + ToString(actual) + ", not " + ToString(type);
        });
        return nullptr;
    }
    return &values_[index];
}

void Animator::SetFloatAt(int id, std::string_view name, float value) {
    if (Value* v = Find(id, name, AnimatorParameterType::Float)) v->number = value;
}

float Animator::GetFloatAt(int id, std::string_view name) const {
    const Value* v = Find(id, name, AnimatorParameterType::Float);
    return v ? v->number : 0.0f;
}

void Animator::SetIntegerAt(int id, std::string_view name, int value) {
    if (Value* v = Find(id, name, AnimatorParameterType::Int)) v->integer = value;
}

int Animator::GetIntegerAt(int id, std::string_view name) const {
    const Value* v = Find(id, name, AnimatorParameterType::Int);
    return v ? v->integer : 0;
}

void Animator::SetBoolAt(int id, std::string_view name, bool value) {
    // Find lets Bool read triggers; setting one takes SetTrigger.
    const int index = controller_ ? controller_->FindParameter(id) : -1;
    if (index >= 0 && controller_->parameters()[index].type == AnimatorParameterType::Trigger) {
        Warn(Problem::WrongType, id, [&] { return "parameter " + ShownName(id, name) + " is of type trigger, not bool"; });
        return;
    }
    if (Value* v = Find(id, name, AnimatorParameterType::Bool)) v->flag = value;
}

bool Animator::GetBoolAt(int id, std::string_view name) const {
    const Value* v = Find(id, name, AnimatorParameterType::Bool);
    return v && v->flag;
}

// Serves SetTrigger and ResetTrigger alike. The type must match exactly, so a Bool parameter is
// refused.
void Animator::SetTriggerAt(int id, std::string_view name, bool value) {
    if (Value* v = Find(id, name, AnimatorParameterType::Trigger)) v->flag = value;
}

bool Animator::ValidLayer(int layer) const {
    if (layer >= 0 && layer < layerCount()) return true;
    // The key is the layer number, so each bad index is reported separately.
    Warn(Problem::BadLayer, layer,
         [&] { return controller_ ? "no layer " + std::to_string(layer) : std::string("no controller"); });
    return false;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    return controller_ ? controller_->FindLayer(layerName) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (!ValidLayer(layer)) return 0;
    return layers_[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // ValidLayer goes first so that a bad index is reported; layer 0 passes it and is then ignored
    // silently. A weight of 1.5 is stored as 1.
    if (ValidLayer(layer) && layer > 0) layers_[layer].weight = Mathf::Clamp01(weight);
}

bool Animator::HasState(int layer, int stateHash) const {
    // Unlike the weight calls, this logs nothing itself when the controller or state is absent.
    return controller_ && controller_->FindState(layer, stateHash) >= 0;
}

}  // namespace engine
