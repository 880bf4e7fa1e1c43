#pragma once
#include <stdexcept>

namespace engine::rx {

// Thrown when a disposed subject is used again.
class ObjectDisposedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace engine::rx
