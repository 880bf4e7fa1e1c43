#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ClassName(std::type_index type) {
    std::string full = FullTypeName(type);
    // Template arguments may hold "::" too; the class's own name ends the scope path.
    const size_t args = full.find('<');
    const size_t scope = full.rfind("::", args == std::string::npos ? std::string::npos : args);
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

}  // namespace engine
