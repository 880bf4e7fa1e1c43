#pragma once
// Raised when a preference store cannot be opened.
#include <stdexcept>
#include <string>

namespace engine {

class PrefsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
