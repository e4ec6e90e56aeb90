#pragma once

#include <optional>
#include <string>

#include "kestrun/display/button/SdButton.h"
#include "kestrun/display/button/SpriteButton.h"
#include "platform/display/QuadBatch.h"

namespace kestrun {

/// The pieces of the platform's own screens and of the kit's dialogs.
struct WobbixUi {
    WobbixUi() = delete;

    static Ref<SdButton> createReturnButtonWithoutFunc();
    /// Pops the current scene when it is tapped.
    static Ref<SdButton> createReturnButton(TexturePtr texture = nullptr);
    /// Blue stripes.
    static Ref<QuadBatch> createWobbixBg(double width, double height);
    /// A plain bordered button, sized to its label unless a size is given.
    static Ref<SpriteButton> createWobbixButton(const std::string& label, int fontSize, std::optional<int> width = {},
                                                std::optional<int> height = {});
};

}  // namespace kestrun
