/*
 * Builds the three buttons of the continue window from one template and stacks them under the
 * message. The window decides nothing itself: its owner listens to the buttons and calls
 * setShortOfCrystal.
 */
#include "game/scenes/battle/result/ContinueWindow.h"

#include "game/service/BattleService.h"

namespace game {

namespace {

template <class Button>
Ref<Button> createContinueButton(ButtonFace face, TexturePtr icon, const std::string& name,
                                 const std::string& explain) {
    constexpr double WIDTH = 236;
    constexpr double ICON_ROOM = 20;
    const auto button = make<Button>();
    Sprite* layer = button->upSprite();
    $face(face, WIDTH, 46).addTo(layer);
    const auto tfName = $label(name, 0, 20, 13).middle().autoSize(TextFieldAutoSize::HORIZONTAL).y(5).addTo(layer);
    // Icon and name are centred as one block. A name 120 wide goes to x (236 - 120) / 2 + 10 = 68,
    // and the icon to 48. The name must have its automatic width before this.
    $(tfName).centerX(WIDTH, icon ? ICON_ROOM / 2 : 0);
    if (icon) $icon(std::move(icon), 16).pos(tfName->x() - ICON_ROOM, 7).addTo(layer);
    $label(explain, WIDTH, 16, 10).center().y(24).addTo(layer);
    return button;
}

}  // namespace

ContinueWindow::ContinueWindow() : FramedWindow(268, 242) {
    using enum ButtonFace;
    message = addMessage("戦闘不能になりました。\nコンティニューしますか？", 14, 13, HAlign::CENTER);
    // The price comes from BattleService, but the HP and MP recoveries are plain text, to be kept
    // in step by hand.
    CrystalContinueButton_ = createContinueButton<ExSpriteButton>(
        YELLOW, Atlas_component_new::icon_crystal0000(),
        std::to_string(BattleService::CONTINUE_PRICE) + " でコンティニュー", "HPとMPが全回復して復活します");
    AdMovieContinueButton_ =
        createContinueButton<ExSpriteButton>(YELLOW, Atlas_component_new::icon_movie_without_text0000(),
                                             "動画広告を見てコンティニュー", "HP50%、MP20%回復して復活します");
    NoContinueButton_ =
        createContinueButton<CancelButton>(GRAY, nullptr, "コンティニューしない", "発見したアイテムは失います");
    NoContinueButton_->pushSound = SoundHolder::buttonCancel();

    $(CrystalContinueButton_).pos(16, 60).addTo(this);
    // Fills the 16 between the crystal button's bottom edge at 106 and the next button at 122. It
    // stays visible until setShortOfCrystal says otherwise.
    tfAlert = $label("クリスタルが足りません", 268, 16, 10).color(0x27EFD9).center().y(106).addTo(this);
    $(AdMovieContinueButton_).pos(16, 122).addTo(this);
    $(NoContinueButton_).pos(16, 182).addTo(this);
}

void ContinueWindow::setShortOfCrystal(bool isShort) {
    tfAlert->setVisible(isShort);
    CrystalContinueButton_->setIsEnable(!isShort);
}

}  // namespace game
