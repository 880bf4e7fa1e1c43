/*
 * Finds parameters, layers and states by linear scan, giving the position of the first match or
 * -1, and remembers which warnings the animators sharing this controller have already logged.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

const char* ToString(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

int AnimatorController::FindParameter(int nameHash) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

// A state answers to either of its hashes. A layer out of range, -1 included, counts as not found.
int AnimatorController::FindState(int layer, int nameHash) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == nameHash || states[i].fullPathHash == nameHash) return static_cast<int>(i);
    return -1;
}

// True the first time a pair is seen, which also records it. The kind is part of the entry, so one
// key can be reported once for each kind of problem.
bool AnimatorController::FirstWarning(int key, int kind) const {
    const std::pair<int, int> entry{key, kind};
    if (std::find(warned_.begin(), warned_.end(), entry) != warned_.end()) return false;
    warned_.push_back(entry);
    return true;
}

}  // namespace engine
