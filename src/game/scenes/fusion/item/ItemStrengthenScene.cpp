/*
 * Builds the screen on which one creature is strengthened: its window at the top, then a level-up
 * button and two buttons that open pickers for skill books and skill seeds. A trial result from
 * the user data supplies the number of items needed and decides whether the level-up button is
 * enabled. That trial is repeated when a picker reports a use, so the count and the alert follow
 * the member. A confirmed level-up also signals listeners and then closes the screen.
 */
#include "game/scenes/fusion/item/ItemStrengthenScene.h"

#include "game/scenes/fusion/item/ConfirmUseItemTasks.h"
#include "game/service/UserDataService.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/Ui.h"
#include "game/view/ui/SceneReturnButton.h"

namespace game {

/// An item's icon and caption over a second, smaller line.
class ItemStrengthenScene::ItemUseButton : public ExSpriteButton {
public:
    ItemUseButton(double width, const TexturePtr& icon, const std::string& caption, const std::string& secondLine) {
        $face(ButtonFace::GRAY, width, 38).addTo(upSprite());
        const auto label = $label(caption, width - 16, 18, 12).center().middle().pos(16, 3).addTo(upSprite());
        // Sits just left of the centred caption. At width 190 and a text 100 wide the icon is at
        // 36 and the text starts at 53, which leaves 3 beside an icon of 14.
        $icon(icon, 14).pos((width - 18 - label->textBounds().width) / 2, 5).addTo(upSprite());
        tfNum = $label(secondLine, width, 14, 9).color(UiColors::CAPTION).center().y(20).addTo(upSprite());
    }

    Ref<TextField> tfNum;
};

void ItemStrengthenScene::initialize() {
    const Rectangle area = GlobalHeader::areaBelow();
    const double buttonsY = area.bottom() - 142;
    // Ends 8 above the buttons: 8 + (height - 158) leaves 150 below the window, and the buttons
    // start 142 from the bottom.
    _win = $(make<ItemStrengthenWin>(_baseMember, area.height - 158)).pos(5, area.y + 8).addTo(this);

    const auto levelup =
        make<ItemUseButton>(190, Atlas_component_new::icon_item_happy_seed0000(), "しあわせの種でレベルアップ", "");
    _seedLevelupButton = $(levelup).pos(65, buttonsY).onPush(this, &ItemStrengthenScene::onPushLevelup).addTo(this);
    _tfNum = levelup->tfNum;
    _tfAlert = $label(LevelupItemResultStatus::REACH_LIMIT, 205.5, 18, 11).center().pos(58, buttonsY + 32).addTo(this);
    $(make<ItemUseButton>(130, Atlas_component_new::icon_item_book0000(), "スキルの書", "スキルを覚える"))
        .pos(23.2, buttonsY + 51)
        .onPush(this, [this] { openPicker(make<ChoiceSkillBookScene>(_baseMember)); })
        .addTo(this);
    $(make<ItemUseButton>(130, Atlas_component_new::icon_item_seed0000(), "スキルの種", "覚えているスキルを強化"))
        .pos(164.95, buttonsY + 51)
        .onPush(this, [this] { openPicker(make<ChoiceSkillSeedScene>(_baseMember)); })
        .addTo(this);
    addReturnButton(this, SlideTransition::leftToRight(0.3));
    // Comes last because it writes to the window, the texts and the button made above.
    refreshLevel();
}

void ItemStrengthenScene::refreshLevel() {
    const StrengthenResult test = $userData().testLevelupByItem(_baseMember);
    const bool isAtLimit = test.status == LevelupItemResultStatus::REACH_LIMIT;
    _tfNum->setText(fmt::format("× {}", test.consumeItemNum));
    _tfAlert->setVisible(isAtLimit);
    _seedLevelupButton->setIsEnable(!isAtLimit);
    _win->refreshLevel();
    _win->refreshSkillAndAbilities();
}

Future<> ItemStrengthenScene::onPushLevelup() {
    // The trial is run again at the push, since a book or seed used meanwhile may have changed the
    // member. A false answer leaves the screen open and unchanged.
    if (!co_await make<ConfirmUseHappySeedTask>($userData().testLevelupByItem(_baseMember))->start()) co_return;
    sigLevelup.dispatch();
    refreshLevel();
    $o()->container()->popScene();
}

void ItemStrengthenScene::openPicker(Ref<ChoiceItemForMemberScene> picker) {
    // A new individuality may also have raised the level cap.
    picker->sigUse.add(this, &ItemStrengthenScene::refreshLevel);
    $o()->container()->pushScene(SceneProvider::fromInstance(picker), SlideTransition::rightToLeft(0.3));
}

}  // namespace game
