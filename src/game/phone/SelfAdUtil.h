#pragma once

#include "game/model/Prelude.h"
#include "kestrun/display/button/ImageButton.h"
#include "orvel/assets/OAssetManager.h"

namespace game {

/// The house ad: one of three banners for the maker's other products.
struct SelfAdUtil {
    SelfAdUtil() = delete;

    /// Draws one, and queues its picture as "banner".
    static void enque(OAssetManager* assets);
    /// A button that opens the link of the one drawn last; null when its picture has not loaded.
    static Ref<ImageButton> createAd(OAssetManager* assets);
};

}  // namespace game
