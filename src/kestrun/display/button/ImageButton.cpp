/*
 * Adds a name to the texture button and offers `$btn` to start a chain with one.
 */
#include "kestrun/display/button/ImageButton.h"

#include "orvel/util/RandomUtil.h"

namespace kestrun {

ImageButton::ImageButton(std::string name, TexturePtr upState, TexturePtr downState, std::string text, bool noPadding,
                         TapPadding padding)
    : SdButton(std::move(upState), std::move(text), std::move(downState), noPadding, padding) {
    setName(std::move(name));
}

DisplayObjectInitializer<ImageButton> $btn(TexturePtr texture, std::string name, TapPadding padding) {
    // The random number makes a clash of names unlikely but not impossible, so pass a name if the
    // button is to be looked up.
    if (name.empty()) name = "btn_" + std::to_string(RandomUtil::generateUint(0, 999'999'999));
    return $(make<ImageButton>(std::move(name), std::move(texture), nullptr, "", false, padding));
}

}  // namespace kestrun
