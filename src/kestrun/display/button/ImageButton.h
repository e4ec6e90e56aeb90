#pragma once

#include "kestrun/display/button/SdButton.h"
#include "kestrun/display/util/DisplayObjectInitializer.h"

namespace kestrun {

/// A texture button with a name.
class ImageButton : public SdButton {
public:
    ImageButton(std::string name, TexturePtr upState, TexturePtr downState = nullptr, std::string text = {},
                bool noPadding = false, TapPadding padding = {});
};

/// Starts a chain from a new texture button. Without a name it gets a random one.
DisplayObjectInitializer<ImageButton> $btn(TexturePtr texture, std::string name = {}, TapPadding padding = {});

}  // namespace kestrun
