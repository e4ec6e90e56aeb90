/*
 * Both routes insert into one set, so a path told through either signal stays silent on the other.
 */
#include "orvel/assets/UnloadableFiles.h"

namespace orvel {

void UnloadableFiles::report(const std::string& path) {
    if (_paths.insert(path).second) sigUnloadable.dispatch(path);
}

bool UnloadableFiles::reportTold(const std::string& path) {
    if (!_paths.insert(path).second) return false;
    sigToldByReader.dispatch(path);
    return true;
}

}  // namespace orvel
