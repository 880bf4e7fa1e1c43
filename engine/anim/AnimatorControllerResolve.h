#pragma once
// Completes a controller's data where names meet: hashes, the indices behind
// parameter / state names, events sorted by time. Returns one line per problem.
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

std::vector<std::string> ResolveController(std::vector<AnimatorParameter>& parameters, std::vector<AnimatorLayer>& layers);

}  // namespace engine
