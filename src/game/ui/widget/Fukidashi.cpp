/*
 * Builds speech balloons from a sliced box, a tail and a text that is made at first use and then
 * reused. The two variants differ in where the tail sits. The left one also has a device font mode
 * and flashes by tinting box and tail together.
 */
#include "game/ui/widget/Fukidashi.h"

#include "game/ui/Ui.h"
#include "platform/display/Color.h"

namespace game {

SpeechBalloon::SpeechBalloon(double width, double height, TexturePtr tailTexture) : bgWidth(width), bgHeight(height) {
    _background = $slice(Atlas_component_new::FukidashiBg0000(), width, height).addTo(this);
    tail = $t(std::move(tailTexture)).addTo(this);
}

// Only the first call makes the label. Colour, size and rim are set each time, so a text that
// turns dark loses its rim.
void SpeechBalloon::refreshText(const std::string& text, int fontSize, std::uint32_t color) {
    if (!_text) _text = $label("", bgWidth, bgHeight, fontSize).center().middle().autoScale().y(-1).addTo(this);
    _text->setText(text);
    _text->setColor(color);
    _text->setFontSize(fontSize);
    // The font's own rim is too thin for a light text on parchment.
    _text->setFilters(brightnessOf(color) > 0.5 ? Filters{GlowFilter{0x3A2410, 1, 2, 2, 6}} : Filters{});
}

Fukidashi::Fukidashi(double width, double height, const std::optional<std::string>& text, int fontSize,
                     std::uint32_t color)
    : SpeechBalloon(width, height, Atlas_fukidashi::FukidashiTail0000()) {
    // The tail overlaps the box's lower edge: for a height of 40 it is placed at y 34.3.
    tail->setPosition(width / 2 - 5, height - 5.7);
    if (text) refreshText(*text, fontSize, color);
}

Future<> Fukidashi::removeBg() {
    $o()->juggler()->otween(_background, 0.6).alpha(0).play();
    // Both fades start together and last equally long, so waiting for the tail's covers the box's
    // too.
    co_await $o()->juggler()->otween(tail, 0.6).alpha(0).play();
    removeChild(_background);
    removeChild(tail);
}

void Fukidashi::startFloat() {
    if (_text) $o()->juggler()->otween(_text, 1, Easing::EASE_IN).y(2).pingPong().play();
}

void Fukidashi::stopFloat() {
    $o()->juggler()->removeTweens(_text);
}

FukidashiLeft::FukidashiLeft(double width, double height, const std::optional<std::string>& text, int fontSize,
                             std::uint32_t color, bool nativeFont)
    : SpeechBalloon(width, height, Atlas_fukidashi::FukidashiTailLeft0000()), isNativeFont(nativeFont) {
    tail->setPosition(-13, (height - 14) / 2);
    if (text) refreshText(*text, fontSize, color);
}

// Hides the base method, which is not virtual: a call through SpeechBalloon would skip the device
// font.
void FukidashiLeft::refreshText(const std::string& text, int fontSize, std::uint32_t color) {
    // Must be tested before the base call, which creates _text. The black applies to that first
    // call only; later ones use the given colour.
    const bool makesNativeText = isNativeFont && !_text;
    SpeechBalloon::refreshText(text, fontSize, makesNativeText ? 0x000000 : color);
    if (makesNativeText) _text->setFontName(FontNames::GOTHIC);
}

Future<> FukidashiLeft::flash(int count) {
    constexpr std::uint32_t WHITE = 0xFFFFFF;
    constexpr std::uint32_t YELLOW = 0xFFFF00;
    if (count <= 0) co_await Futures::later();
    for (int toggle = 0; toggle < count; ++toggle) {
        // From white, a count of 15 ends on yellow after 15 × 0.05 = 0.75 seconds. An even count
        // ends on white, and the last tint makes it yellow.
        tint(_background->color() == WHITE ? YELLOW : WHITE);
        co_await Futures::delayed(0.05);
    }
    tint(YELLOW);
}

void FukidashiLeft::tint(std::uint32_t color) {
    _background->setColor(color);
    tail->setColor(color);
}

}  // namespace game
