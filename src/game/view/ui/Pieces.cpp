/*
 * Supplies the small factories from which the other views start their layout chains, and the row
 * layout that windows use for their buttons. The sized nine-slices all go through `$slice`, and a
 * face finds its texture through `textureOf`, which can also serve to change the texture of an
 * existing button.
 */
#include "game/view/ui/Pieces.h"

#include "game/assets/Atlases.h"
#include "game/ui/FontNames.h"
#include "kestrun/display/util/QuadUtil.h"

namespace game {

TexturePtr textureOf(ButtonFace face) {
    // The order is that of the ButtonFace enumerators, as the value is the index: GRAY is 2 and
    // takes the third name. A new face needs its name at the same place; a value past the end
    // makes `at` throw.
    constexpr std::array FRAMES{"action_button_bg_blue0000", "action_button_bg_yellow0000", "action_button_bg_gray0000",
                                "gray_button0000", "action_button_bg_dark_black0000"};
    return Atlas_component_new::frame(FRAMES.at(static_cast<std::size_t>(face)));
}

DisplayObjectInitializer<Scale9Image> $slice(TexturePtr texture, double width, double height) {
    return $(make<Scale9Image>(std::move(texture))).size(width, height);
}

DisplayObjectInitializer<Scale9Image> $window(double width, double height) {
    return $slice(Atlas_component_new::window_bg0000(), width, height);
}

DisplayObjectInitializer<Scale9Image> $face(ButtonFace face, double width, double height) {
    return $slice(textureOf(face), width, height);
}

DisplayObjectInitializer<Quad> $quad(double width, double height, std::uint32_t color) {
    return $(make<Quad>(width, height, color));
}

DisplayObjectInitializer<Quad> $gradation(double width, double height, std::uint32_t top, std::uint32_t bottom) {
    return $(QuadUtil::createVerticalGradation(width, height, top, bottom));
}

DisplayObjectInitializer<Quad> $shade(double width, double height, double alpha) {
    const auto shade = $quad(width, height, 0x000000).alpha(alpha).untouchable().get();
    // Corners 0 and 1 are the top ones. The bottom two keep their vertex alpha, so the shade
    // reaches `alpha` only at its lower edge.
    shade->setVertexAlpha(0, 0);
    shade->setVertexAlpha(1, 0);
    return $(shade);
}

DisplayObjectInitializer<Quad> $area(double width, double height) {
    return $quad(width, height, 0x000000).alpha(0);
}

DisplayObjectInitializer<Image> $icon(TexturePtr texture, double size) {
    return $t(std::move(texture)).size(size, size).untouchable();
}

TextFieldBuilder $number(LabelText text, double width, double height, double fontSize) {
    return $label(std::move(text), width, height, fontSize).fontName(FontNames::NUMBER);
}

void layOutRow(const std::vector<DisplayObject*>& objects, double width, double y, double gap) {
    // Starting at minus one gap makes up for the gap that the loop adds with each object, as n
    // objects have n - 1 gaps between them. Two 110 wide buttons with a gap of 14 make 234; in a
    // width of 300 they start at 33 and 157.
    double rowWidth = -gap;
    for (const DisplayObject* object : objects) rowWidth += object->width() + gap;

    // This is negative for a row wider than the space, which then sticks out equally on both
    // sides.
    double x = (width - rowWidth) / 2;
    for (DisplayObject* object : objects) {
        object->setPosition(x, y);
        x += object->width() + gap;
    }
}

}  // namespace game
