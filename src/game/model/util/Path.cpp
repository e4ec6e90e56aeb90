/*
 * Builds the paths and addresses under which resources are loaded. Local paths are relative, while
 * remote ones are put behind a base address shared by the whole program.
 */
#include "game/model/util/Path.h"

#include "platform/core/Runtime.h"

namespace game {
namespace {

// Holds the base that `setRemoteBase` writes and `getS3ResourcePath` reads.
struct RemoteStorage {
    std::string baseUrl;
};

}  // namespace

std::string Path::getResourcePath(std::string_view path) {
    // Only one slash is dropped: "/a/b" becomes "a/b".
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

std::string Path::getS3ResourcePath(std::string_view path) {
    // The parts are joined without a separator, and `setRemoteBase` has to run first.
    return single<RemoteStorage>().baseUrl + std::string(path);
}

void Path::setRemoteBase(std::string url) {
    single<RemoteStorage>().baseUrl = std::move(url);
}

std::string Path::getHtmlPath(std::string_view name) {
    return "app:/html/" + std::string(name);
}

}  // namespace game
