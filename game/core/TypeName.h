#pragma once
// The full name of a class (namespace and class), for messages.
#include <string>
#include <typeinfo>

namespace stackshot {

std::string DemangledName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return DemangledName(typeid(T));
}

}  // namespace stackshot
