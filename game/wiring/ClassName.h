#pragma once
// A class's own name, without its namespaces ("TriggerEnter"), for messages.
#include <string>
#include <typeinfo>

namespace stackshot::framework {

std::string ClassName(const std::type_info& type);

}  // namespace stackshot::framework
