#pragma once

#include <string>
#include <string_view>

namespace game {

struct UrlUtil {
    UrlUtil() = delete;

    /// What follows the last slash.
    static std::string getFileName(std::string_view url);
    /// The file name up to its first dot.
    static std::string getFileNameWithoutExtension(std::string_view url);
    /// The app's page in this device's store; empty when the settings name no store.
    static std::string getStoreUrl();
    /// Opens an address of the settings in the browser. For an empty one it tells the player that there is no page.
    static void open(const std::string& url);
};

}  // namespace game
