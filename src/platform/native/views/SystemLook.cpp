/*
 * Makes the texts, boxes and buttons that the system's views share, so that these look alike.
 */
#include "platform/native/views/SystemLook.h"

#include "platform/display/SlicedImage.h"
#include "platform/display/texture/Bitmap.h"
#include "platform/text/TextField.h"

namespace platform {
namespace {

constexpr const char* SYSTEM_FONT = "_sans";

}  // namespace

Ref<TextField> SystemLook::paragraph(std::string text, double width, double size, std::uint32_t color) {
    // The height given here is only a start; the automatic size below replaces it with the text's
    // own, which `DialogView` reads to place the next part.
    auto field = make<TextField>(width, size, std::move(text), SYSTEM_FONT, size, color);
    field->setHAlign(HAlign::LEFT);
    field->setVAlign(VAlign::TOP);
    field->setLeading(3);
    field->setAutoSize(TextFieldAutoSize::VERTICAL);
    return field;
}

Ref<TextField> SystemLook::heading(std::string text, double width) {
    auto field = paragraph(std::move(text), width, 15, INK);
    field->setBold(true);
    return field;
}

Ref<TextField> SystemLook::caption(std::string text, double width, double height, std::uint32_t color) {
    auto field = make<TextField>(width, height, std::move(text), SYSTEM_FONT, 13, color, true);
    field->setAutoScale(true);
    return field;
}

Ref<Scale9Image> SystemLook::roundedBox(double width, double height, double radius, std::uint32_t color) {
    constexpr int PIXELS_PER_UNIT = 3;
    // Two corners and one unit between them: a radius of 12 gives 25 units, or 75 pixels.
    const int side = static_cast<int>((2 * radius + 1) * PIXELS_PER_UNIT);
    Bitmap disc(side, side, 0x00FFFFFF);
    disc.fillEllipse(disc.rect(), 0xFFFFFFFF);
    // The circle touches each edge only at its middle. These two bars fill the middle column and
    // row, the parts that are stretched, so that the box gets straight, solid sides while its
    // corners keep their size.
    disc.fillRect(Rectangle{radius, 0, 1, 2 * radius + 1}.scaled(PIXELS_PER_UNIT), 0xFFFFFFFF);
    disc.fillRect(Rectangle{0, radius, 2 * radius + 1, 1}.scaled(PIXELS_PER_UNIT), 0xFFFFFFFF);

    auto box =
        make<Scale9Image>(Texture::fromBitmap(std::move(disc), PIXELS_PER_UNIT), Rectangle{radius, radius, 1, 1});
    box->setSize(width, height);
    // The bitmap is white, so the tint alone gives the box its colour.
    box->setColor(color);
    return box;
}

void SystemLook::makeButton(DisplayObject* face, const Owner* owner, std::function<void()> onPush) {
    face->signals().touch.add(owner, [face, onPush](const TouchEvent& event) {
        const bool isOver = face->globalBounds().contains(event.touch.global());
        const bool isReleased = event.touch.phase == TouchPhase::ENDED;
        face->setAlpha(isOver && !isReleased ? 0.7 : 1);
        // Last, because the call may take the button's whole view down, as closing the sample
        // video does. A release outside the face only restores its alpha.
        if (isOver && isReleased) onPush();
    });
}

}  // namespace platform
