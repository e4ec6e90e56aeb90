/*
 * Builds the command bar and the speed button out of atlas textures, labels and fixed positions.
 * No behaviour is attached here: the owner connects the buttons' signals and fills in the speed.
 */
#include "game/scenes/battle/ui/BattleViews.h"

namespace game {

namespace {

constexpr double COMMAND_HEIGHT = 36.25;
constexpr double WIDE_COMMAND = 145.7;

Ref<TextButton> createSmallCommand(const std::string& label, TexturePtr icon) {
    const auto button = make<TextButton>(ButtonFace::GRAY, label, 95, COMMAND_HEIGHT);
    button->addIcon(std::move(icon));
    return button;
}

}  // namespace

BattleStartButton::BattleStartButton() : TextButton(ButtonFace::YELLOW, "戦う", WIDE_COMMAND, COMMAND_HEIGHT, 15) {
    addIcon(Atlas_component_new::icon_sword0000(), 20)->setX(30);
}

BattleActionButtons::BattleActionButtons() {
    using Atlas = Atlas_component_new;
    BattleStartButton_ = $(make<BattleStartButton>()).pos(7.5, 5).addTo(this);
    BattleStatusButton_ = $(make<TextButton>(ButtonFace::GRAY, "オートバトル", WIDE_COMMAND, COMMAND_HEIGHT, 15))
                              .pos(162.5, 5)
                              .addTo(this);
    // Both rows span 7.5 to 308.2: two wide buttons end at 162.5 + 145.7, three small ones at
    // 213.2 + 95. A changed width needs new positions in its row.
    BattleEscapeButton_ = $(createSmallCommand("逃げる", Atlas::icon_escape0000())).pos(7.5, 48).addTo(this);
    ItemButton_ = $(createSmallCommand("アイテム", Atlas::icon_item_yakuso0000())).pos(110, 48).addTo(this);
    BattleMenuButton_ = $(createSmallCommand("MENU", Atlas::icon_log0000())).pos(213.2, 48).addTo(this);
}

BattleSpeedButton::BattleSpeedButton() {
    $t(Atlas_component_new::card_ui_small0000()).addTo(upSprite());
    for (const double x : {6.775, 14.5}) $t(Atlas_component_new::simple_arrow0000()).pos(x, 7.3).addTo(upSprite());
    $label("スピード", 44, 14, 9).center().pos(23, 2).addTo(upSprite());
    // Stays empty until showFactor is called, so the owner has to do that before the button is
    // shown.
    tfSpeed = $label("", 44, 14, 9).center().pos(23, 13).addTo(upSprite());
}

}  // namespace game
