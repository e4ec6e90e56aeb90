/*
 * Opens a shared library at run time and looks functions up by name, turning a failure of either
 * into an Error.
 */
#include "platform/core/LateLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "platform/core/Error.h"

namespace platform {

// Only the pointer to the name is kept, for symbol()'s message, so the text must outlive this
// object.
LateLibrary::LateLibrary(const char* fileName, std::string_view purpose)
    : _fileName(fileName), _handle(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
    if (!_handle) throw Error(fmt::format("The game needs {} {}: {}", fileName, purpose, dlerror()));
}

void* LateLibrary::symbol(const char* name) const {
    void* found = dlsym(_handle, name);
    if (!found) throw Error(fmt::format("{} lacks {}: it is older than the game needs", _fileName, name));
    return found;
}

}  // namespace platform
