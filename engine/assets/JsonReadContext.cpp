/*
 * Turns one problem into a throw or a stored message, by mode.
 */
#include "engine/assets/JsonReadContext.h"

namespace engine {

void JsonReadContext::Report(const AssetError& error) {
    if (mode_ == Mode::StopAtFirst) throw error;
    problems_.emplace_back(error.what());
}

}  // namespace engine
