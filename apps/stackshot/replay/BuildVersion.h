#pragma once
// Which program this is, as a replay records it: the source's commit (with
// "-dirty" when the tree had changes), the target and the compiler. Two builds
// with the same text compute the same runs; two with different texts may not.
#include <string>

namespace stackshot::app {

std::string BuildVersion();

}  // namespace stackshot::app
