/*
 * Assembles ready-made buttons and a striped background from textures, quads and text.
 * createReturnButton takes the plain button, or one made from the given texture, and adds the
 * place and the tap handler. createWobbixButton measures its label, lays it over a drawn
 * background and wraps both in a button.
 */
#include "kestrun/wobbix/display/WobbixUi.h"

#include "kestrun/Kestrun.h"
#include "kestrun/assets/Atlas_kestrun.h"
#include "kestrun/display/button/ImageButton.h"
#include "kestrun/display/button/SpriteButtonDownDark.h"
#include "kestrun/display/button/WobbixButtonBackground.h"
#include "kestrun/display/util/TextFieldBuilder.h"
#include "orvel/core/Orvel.h"
#include "orvel/util/StringUtil.h"

namespace kestrun {

Ref<SdButton> WobbixUi::createReturnButtonWithoutFunc() {
    return $btn(Atlas_kestrun::return_button0000()).pos(5, 7).get();
}

Ref<SdButton> WobbixUi::createReturnButton(TexturePtr texture) {
    const Ref<SdButton> button =
        texture ? Ref<SdButton>($btn(texture, "return").get()) : createReturnButtonWithoutFunc();
    // The default button keeps its x of 5, while its y of 7 is replaced.
    return $(button)
        .y(390)
        .onRButtonTouch([] { $o()->container()->popScene(SlideTransition::leftToRight(0.3)); })
        .get();
}

Ref<QuadBatch> WobbixUi::createWobbixBg(double width, double height) {
    constexpr double STRIPE_WIDTH = 8;
    const auto batch = make<QuadBatch>();
    // The full-size ground goes into the batch first, so that the stripes lie over it.
    $(make<Quad>(width, height, 0x339CFF)).addToBatch(batch);
    // Stripes 8 wide start at 4 and repeat every 16. At a width of 40 they lie at 4, 20 and 36,
    // and the last is cut to 4 so that it ends at the edge.
    for (double x = STRIPE_WIDTH / 2; x < width; x += 2 * STRIPE_WIDTH)
        $(make<Quad>(std::min(STRIPE_WIDTH, width - x), height, 0x65B6FF)).x(x).addToBatch(batch);
    return batch;
}

Ref<SpriteButton> WobbixUi::createWobbixButton(const std::string& label, int fontSize, std::optional<int> width,
                                               std::optional<int> height) {
    // A label whose getLengthIn2byteChar is 10 gets 10 * 20 / 2 * 1.4 = 140 at font size 20, and a
    // height of 40.
    if (!width) width = toInt32(StringUtil::getLengthIn2byteChar(label) * fontSize / 2.0 * 1.4);
    if (!height) height = fontSize * 2;

    // The label is added after the background to lie on top of it. Its y centres one line of 1.2
    // font sizes: 8 at font size 20 and height 40.
    const auto face = make<Sprite>();
    face->addChild(make<WobbixButtonBackground>(*width, *height));
    // A notice from the kit's own start comes before there is a standard font.
    $text(label, *width, fontSize * 4)
        .fontName($k() ? $k()->setting().standardFontName : "")
        .fontSize(fontSize)
        .center()
        .y((*height - fontSize * 1.2) / 2)
        .touchable(false)
        .addTo(face);

    const auto button = make<SpriteButtonDownDark>(face);
    // The label's text field is four font sizes high, taller than the default button, so the
    // button is given its size outright.
    button->setButtonWidth(*width);
    button->setButtonHeight(*height);
    return button;
}

}  // namespace kestrun
