#pragma once

#include "game/model/Prelude.h"
#include "platform/display/Image.h"

namespace game {

/// The name of the turn's special supporter, who is in no list from which the other name images were drawn.
struct SpecialSupporterNameImageHolder {
    SpecialSupporterNameImageHolder() = delete;

    static void prepare(const std::string& name);
    /// As high as the other name images; null while no name is prepared.
    static Ref<Image> createImage();
    /// How wide the letters of such an image stand, without the rim around them.
    static double lettersWidth(const Image& image);
    static void dispose();
};

}  // namespace game
