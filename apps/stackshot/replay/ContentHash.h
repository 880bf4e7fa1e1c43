#pragma once
// A short fingerprint of a content directory: what a replay, a map or a balance
// report was made with. It covers every JSON asset under the directory (its
// path relative to the directory and its bytes), so a changed value, an added
// or removed asset or a renamed one changes it; the designers' notes (README
// files) and anything else the game does not load do not.
#include <string>

namespace stackshot::app {

// "fnv1a64:" and 16 hex digits. Throws std::runtime_error when a file cannot be read.
std::string ContentHash(const std::string& contentDir);

}  // namespace stackshot::app
