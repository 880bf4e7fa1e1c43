#pragma once
// The names of C++ types for messages: the full name (namespaces and class)
// and a class's own name. The one place that turns a compiler's mangled name
// into a readable one; not for identity (compare std::type_index for that).
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

// "stackshot::Currency"; the mangled name where it cannot be read.
std::string FullTypeName(std::type_index type);
template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

// "Currency": without the namespaces (template arguments are kept).
std::string ClassName(std::type_index type);

}  // namespace engine
