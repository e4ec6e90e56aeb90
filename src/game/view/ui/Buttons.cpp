/*
 * Assembles the buttons whose parts need more than a constructor call in the header. Most take
 * their face and caption from a base class and then adjust the caption, sound or bounds; the
 * picture buttons build everything themselves. Parts go onto upSprite() from back to front, so the
 * order of the calls decides what covers what.
 */
#include "game/view/ui/Buttons.h"

#include "game/assets/Atlases.h"
#include "game/ui/FontNames.h"
#include "game/ui/SoundUtil.h"

namespace game {

namespace {

// Shared by the short blue and yellow buttons, so that the two match in size.
constexpr Rectangle SHORT_FACE{1.475, 1.45, 141.35, 31.5};

}  // namespace

ReturnButton::ReturnButton() : BlueBackButton("戻る", {55, 0, 187.55, 28}) {
    // Taller than the 28 of the face, from 3 above it to 9 below it.
    quad_touchable_area = $area(189.775, 40).pos(55, -3).addTo(upSprite());
}

ReturnButtonFix::ReturnButtonFix(const std::string& label) {
    // The base constructor has already written its own caption, which this replaces.
    tfLabel->setText(label);
    pushSound = SoundHolder::buttonCancel();
}

ReturnButtonShort::ReturnButtonShort() : BlueBackButton("戻る", SHORT_FACE) {}

ReturnButtonShortFx::ReturnButtonShortFx() {
    pushSound = SoundHolder::buttonCancel();
}

ReturnButtonShortFix2::ReturnButtonShortFix2()
    : TextButton(ButtonFace::BLUE, "戻る", SHORT_FACE.translated({11, 7.5})) {
    // The face is shifted by 11 and 7.5 inside the wider bounds, so the caption is aligned with
    // the face again.
    $(tfLabel).x(face->x()).width(face->width());
    quad_touch_area = $area(165, 58).untouchable().addTo(upSprite());
    pushSound = SoundHolder::buttonCancel();
}

TextNaviButtonShort::TextNaviButtonShort(const std::string& label)
    : TextButton(ButtonFace::YELLOW, label, SHORT_FACE) {}

MaxLevelUpButton::MaxLevelUpButton() : TextButton(ButtonFace::YELLOW, "+", 20, 20, 12) {
    tfMaxLevel->setFontName(FontNames::NUMBER);
    // A square of 50 that starts 15 left of and above the origin, as the face is only 20 wide.
    quad_touchable_area = $area(50, 50).pos(-15, -15).addTo(upSprite());
}

DetailInfoSmallButton::DetailInfoSmallButton() : TextButton(ButtonFace::SMALL_GRAY, "詳細", {10.825, 8.45, 40, 18}, 9) {
    $(tfLabel).x(face->x()).width(face->width());
    quad_レイヤー2 = $area(61.525, 35).untouchable().addTo(upSprite());
}

HintListButton::HintListButton() : TextButtonES(ButtonFace::GRAY, "", 280, 32, 12) {
    // The caption ends at 9.55 + 236.95 = 246.5, clear of the video mark at 252.
    $(tfLabel).rect(9.55, 7, 236.95, 17);
    tfLabel->setHAlign(HAlign::LEFT);
    icon_movie_without_text =
        $t(Atlas_component_new::icon_movie_without_text0000()).rect(252, 8.5, 21, 15.75).addTo(upSprite());
}

NextButton::NextButton() {
    action_button_bg_gray = $face(ButtonFace::GRAY, 50, 26).pos(5.325, 4).addTo(upSprite());
    simple_arrow = $t(Atlas_component_new::simple_arrow0000()).pos(26.925, 9).addTo(upSprite());
    quad_レイヤー2 = $area(60, 35).untouchable().addTo(upSprite());
}

// Subclasses call this from their member initialisers. The base's grey face is already in place by
// then, so the icon lies in front of it.
Ref<Image> MapFooterButton::addIcon(std::string_view frame, const Rectangle& area) {
    return $t(Atlas_component_new::frame(frame)).rect(area).addTo(upSprite());
}

SortButton::SortButton() {
    card_ui_small = $t(Atlas_component_new::card_ui_small0000()).addTo(upSprite());
    label = $label("並び順", 58, 11, 8).pos(6, 3).addTo(upSprite());
    tfType = $label("レベル高い", 62, 13, 9).center().middle().autoScale().pos(4, 13).addTo(upSprite());
}

ZukanButton::ZukanButton() {
    icon_zukan = $t(Atlas_component_new::icon_zukan0000()).addTo(upSprite());
    // Right-aligned up to x 13, where the slash begins; the total follows at 19. The numbers thus
    // grow away from the slash.
    tfCur = $label("0", 16, 12, 8).right().pos(-3, 32).addTo(upSprite());
    tfSlash = $label("/", 6, 12, 8).center().pos(13, 32).addTo(upSprite());
    tfMax = $label("0", 16, 12, 8).pos(19, 32).addTo(upSprite());
}

GetCrystalButton::GetCrystalButton() {
    // Face, plus and area share the centre 15, 15: 6.5 + 17 / 2, 10 + 10 / 2 and 30 / 2.
    action_button_bg_blue = $face(ButtonFace::BLUE, 17, 17).pos(6.5, 6.5).addTo(upSprite());
    char_plus = $t(Atlas_component_new::char_plus0000()).rect(10, 10, 10, 10).addTo(upSprite());
    quad_touch = $area(30, 30).untouchable().addTo(upSprite());
}

}  // namespace game
