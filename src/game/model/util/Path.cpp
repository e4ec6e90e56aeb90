#include "game/model/util/Path.h"

namespace game {

std::string Path::getResourcePath(std::string_view path) {
    return std::string(path.starts_with('/') ? path.substr(1) : path);
}

std::string Path::getEventFilePath(std::string_view name) {
    return getResourcePath("/_event/").append(name);
}

std::string Path::getMapFilePath(std::string_view name) {
    return getResourcePath("/_tmx/").append(name);
}

std::string Path::getAnimFilePath(std::string_view name) {
    return getResourcePath("/effect/").append(name);
}

}  // namespace game
