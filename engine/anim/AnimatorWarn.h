#pragma once
// The one-warning-per-problem rule of Animator, shared by its source files.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

template <class MakeMessage>
void Animator::Warn(Problem kind, int key, MakeMessage&& message) const {
    if (controller_ ? !controller_->FirstWarning(key, static_cast<int>(kind)) : warnedNoController_) return;
    if (!controller_) warnedNoController_ = true;
    Log::Warning("Animator on \"" + gameObject().name() + "\": " + message());
}

// `"name"`, or the hash when the call gave only that.
inline std::string ShownName(int id, std::string_view name) {
    return name.empty() ? "#" + std::to_string(id) : "\"" + std::string(name) + "\"";
}

}  // namespace engine
