#pragma once
// A scene manager a step needs. The rule, stated once for every such reader: a
// missing manager is a configuration error, logged as "<step>: no <manager> in
// the scene", and the step goes on without what needed it (the caller skips
// it). The lookup itself is the manager's own (MonoSingleton::Instance).
//
// Not here: managers a step may go without in silence (read with Instance()
// and a plain check) and the data assets (Tuning() for the tuning).
#include <string>

#include "engine/base/Log.h"

namespace stackshot {

template <class T>
T* Needed(const char* step, const char* manager) {
    T* found = T::Instance();
    if (!found) engine::Log::Error(std::string(step) + ": no " + manager + " in the scene");
    return found;
}

}  // namespace stackshot
