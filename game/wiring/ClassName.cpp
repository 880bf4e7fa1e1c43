#include "game/wiring/ClassName.h"

#include "game/core/TypeName.h"

namespace stackshot::framework {

std::string ClassName(const std::type_info& type) {
    std::string full = DemangledName(type);
    // Template arguments may hold "::" too; the class's own name ends the scope path.
    const size_t args = full.find('<');
    const size_t scope = full.rfind("::", args == std::string::npos ? std::string::npos : args);
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

}  // namespace stackshot::framework
