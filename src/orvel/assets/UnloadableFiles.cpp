#include "orvel/assets/UnloadableFiles.h"

namespace orvel {

void UnloadableFiles::report(const std::string& path) {
    if (_paths.insert(path).second) sigUnloadable.dispatch(path);
}

}  // namespace orvel
