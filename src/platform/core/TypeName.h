#pragma once

#include <string>
#include <typeinfo>

namespace platform {

/// A class's name without its namespace and template arguments.
std::string typeName(const std::type_info& type);

}  // namespace platform
