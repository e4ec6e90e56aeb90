#pragma once

#include <string>
#include <string_view>

#include "game/model/Prelude.h"

namespace game {

/// Where the game's resources lie, as the loaders take it.
struct Path {
    Path() = delete;

    /// A file of the install directory; a leading "/" makes no difference.
    static std::string getResourcePath(std::string_view path);
    static std::string getEventFilePath(std::string_view name);
    static std::string getMapFilePath(std::string_view name);
    static std::string getAnimFilePath(std::string_view name);
    /// A download from the remote file storage; `path` begins with "/".
    static std::string getS3ResourcePath(std::string_view path);
    /// The address of that storage, without a final "/".
    static void setRemoteBase(std::string url);
    /// A page of the install directory, for the web view.
    static std::string getHtmlPath(std::string_view name);
};

}  // namespace game
