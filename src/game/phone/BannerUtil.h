#pragma once

namespace game {

/// The black strip at the bottom of the screen, and the banner over it.
struct BannerUtil {
    BannerUtil() = delete;

    static void show();
    static void hide();
};

}  // namespace game
