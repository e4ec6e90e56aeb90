/*
 * Supplies controls with matching plates and labels from one shared theme. Every plate is the same
 * white disc, stretched and tinted.
 */
#include "platform/controls/Theme.h"

#include "platform/core/Runtime.h"

namespace platform {

namespace {

constexpr double CORNER_RADIUS = 5;
constexpr int DISC_SCALE = 4;

}  // namespace

Theme& Theme::current() {
    return single<Theme>();
}

TexturePtr Theme::drawDisc() {
    // 2 * 5 * 4 = 40 pixels, shown at scale 4 as 10 units, so the corners stay smooth when
    // enlarged.
    constexpr int SIDE = 2 * CORNER_RADIUS * DISC_SCALE;
    Bitmap disc(SIDE, SIDE);
    disc.fillEllipse(disc.rect(), 0xFFFFFFFF);
    return Texture::fromBitmap(std::move(disc), DISC_SCALE);
}

TextFormat Theme::textFormat(HAlign align) const {
    return {.fontName = _fontName, .fontSize = FONT_SIZE, .hAlign = align};
}

Ref<Scale9Image> Theme::makePlate(std::uint32_t color) const {
    // The stretched middle is a sliver from 4.75 to 5.25 around the disc's centre, which leaves
    // the rounded corners undistorted.
    const Rectangle centre = Rectangle{CORNER_RADIUS, CORNER_RADIUS, 0, 0}.inflated(0.25, 0.25);
    auto plate = make<Scale9Image>(_disc, centre);
    plate->setColor(color);
    return plate;
}

Ref<TextField> Theme::makeLabel(std::string text, HAlign align) const {
    auto label = make<TextField>(0, 0, std::move(text));
    label->setFormat(textFormat(align));
    label->setColor(TEXT);
    label->setAutoScale(true);
    label->setTouchable(false);
    return label;
}

}  // namespace platform
