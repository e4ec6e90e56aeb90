/*
 * Reads text from a stored exception by rethrowing and catching it; whatever does not derive from
 * std::exception gets fixed wording.
 */
#include "platform/core/Error.h"

#include "platform/core/TypeName.h"

namespace platform {

std::string Failure::message() const {
    const auto* error = as<std::exception>();
    return error ? error->what() : "unknown error";
}

std::string Failure::name() const {
    const auto* error = as<std::exception>();
    return error ? typeName(typeid(*error)) : "unknown";
}

}  // namespace platform
