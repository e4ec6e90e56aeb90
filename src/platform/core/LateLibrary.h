#pragma once

#include <string_view>

namespace platform {

/// A shared library opened when its functions are first needed rather than with the program. Its libraries stay out of
/// the global scope, where the graphics driver's symbols are looked for. It is never closed.
class LateLibrary {
public:
    /// Throws a plain message, with what the game needs it for ("to reach a server"), when it is missing.
    LateLibrary(const char* fileName, std::string_view purpose);

    /// Throws when the library lacks the function, being older than the game needs.
    template <class Function>
    void find(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(symbol(name));
    }

private:
    void* symbol(const char* name) const;

    const char* _fileName;
    void* _handle;
};

}  // namespace platform
