#pragma once
// Runs one callback of the frame and reports what it throws as an error line,
// so that a failing step is abandoned while the frame and the game go on.
#include <exception>
#include <string>

#include "engine/base/Log.h"

namespace engine {

template <class F>
inline void Guarded(const char* where, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(where) + ": " + e.what());
    }
}

}  // namespace engine
