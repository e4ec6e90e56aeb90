/*
 * Connects the footer's buttons and runs what they open: the folding menu, the quick items, the
 * skill cards and the windows of the menu row. Coroutines put parts of the HUD aside, wait for a
 * window to close and then restore them in the reverse order. slideFromBottom leaves a panel
 * untouchable, so whoever opens one must allow touches again after the slide. A null
 * openMenuButton marks a fixed footer, which has nothing to fold.
 */
#include "game/display/anim/AnimLocator.h"
#include "game/model/DebugConfig.h"
#include "game/model/stage/Stage.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/map/hud/MapEtcMenuPanel.h"
#include "game/scenes/map/hud/MapEventSceneUi.h"
#include "game/scenes/map/hud/SelectSkillUi.h"
#include "game/scenes/map/hud/ShowMiniMapTask.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/service/UserDataService.h"
#include "game/task/item/InventoryTasks.h"
#include "game/task/stage/StageStateStep.h"
#include "game/ui/Ui.h"
#include "game/view/item/ItemUseUi.h"
#include "orvel/core/BackKeyHandler.h"

namespace game {
namespace {

// From the bottom of the drawable area.
constexpr double FOLDED_FOOTER_Y = 40;
// With the bottom at 480, the open footer stands at 346 and the folded one at 520, where even its
// tabs, 28 higher, are out of sight.
constexpr double OPEN_FOOTER_Y = -134;
constexpr double HIDDEN_MENU_Y = 10;
constexpr double OPEN_MENU_Y = -164;

/// It takes no touches on the way, nor until the caller allows them again.
Future<> slideFromBottom(DisplayObject* panel, double offset) {
    panel->setTouchable(false);
    // A slide that is still running is dropped, so the panel sets out from wherever it has got to.
    $o()->juggler()->removeTweens(panel);
    return $o()->juggler()->otween(panel, 0.3, Easing::EASE_OUT).y(ScreenResolutionUtil::bottomY() + offset).play();
}

}  // namespace

void MapEventSceneUi::setUpFooter(bool isFixed) {
    UserData& player = UserData::current();
    MapFooter& footer = *MapFooter_;
    const double bottom = ScreenResolutionUtil::bottomY();
    if (isFixed) {
        $(&footer).y(bottom - MapEventScene::FOOTER_HEIGHT).addTo(this);
        _footerCover = $quad(320, 150, 0x000000).y(footer.y()).untouchable().visible(false).addTo(this);
    } else {
        openMenuButton = $(make<SmallTextButton>("メニュー")).pos(4, bottom - 4 - 27).addTo(this);
        openMenuButton->sigPush.add(this, &MapEventSceneUi::openMenu);
        footer.ReturnButton_->tfLabel->setText("閉じる");
        footer.ReturnButton_->sigPush.add(this, &MapEventSceneUi::closeMenu);
        $(&footer).y(bottom + FOLDED_FOOTER_Y).visible(false).addTo(this);
    }

    _itemUseUi = make<ItemUseUi>(_scene, footer.itemButtons, AnimLocator::effectAnim());
    _itemUseUi->sigHeal.add(this, &MapEventSceneUi::onHeal);
    _itemUseUi->sigPanelShown.add(this, &MapEventSceneUi::coverFooter);
    player.sigAddItem.add(_itemUseUi.get(), &ItemUseUi::refresh);
    footer.showMembers(player.partyMembers());
    footer.sigPushMember.add(this, &MapEventSceneUi::selectSkillOf);

    // Worked out once, when the HUD is built: in a town or outside a stage the map and stage
    // buttons stay hidden.
    const bool isStage = player.currentStageState && !player.currentStageState->isTown();
    $(footer.MapFooterItemButton_).onPush(this, [this] {
        return withFooterAside(make<ShowItemWindowTask>($o()->topLayer())->start());
    });
    $(footer.MapFooterMapButton_).visible(isStage).onPush(this, [this] {
        return withFooterAside(make<ShowMiniMapTask>(_scene)->start());
    });
    $(footer.MapFooterStageButton_).visible(isStage).onPush(this, &MapEventSceneUi::offerGivingUp);
    $(footer.MapFooterEtcButton_).onPush(this, &MapEventSceneUi::showEtcMenuPanel);

    if (DebugConfig::current().showDebugButton || DebugConfig::current().development) {
        const auto openDeveloperMenu = [] { $o()->container()->pushScene(Scenes::developerMenu()); };
        $(make<SmallTextButton>("debug")).pos(235, -24).onPush(openDeveloperMenu).addTo(&footer);
    }
}

Future<> MapEventSceneUi::openMenu() {
    // It stays untouchable until closeMenu has folded the footer, so a second push cannot start
    // another opening.
    openMenuButton->setTouchable(false);
    MapFooter_->setVisible(true);
    BackKeyHandler::addBackKeyFunc(this, &MapEventSceneUi::closeMenu);
    co_await slideFromBottom(MapFooter_, OPEN_FOOTER_Y);
    MapFooter_->setTouchable(true);
}

Future<> MapEventSceneUi::closeMenu() {
    // Arrow pushes call this whether or not the footer can fold, so a fixed one has to be let
    // through here.
    if (!openMenuButton) co_return;
    openMenuButton->setTouchable(false);
    BackKeyHandler::removeBackKeyFunc(this);
    co_await slideFromBottom(MapFooter_, FOLDED_FOOTER_Y);
    // Hidden only after the slide, so that the folding can be seen.
    MapFooter_->setVisible(false);
    openMenuButton->setTouchable(true);
}

void MapEventSceneUi::onHeal() {
    statusSet.refresh();
    $userData().save();
}

void MapEventSceneUi::selectSkillOf(const MemberPtr& member) {
    if (!_skillUi) {
        // Made and connected once, so later selections do not attach the handlers a second time.
        // The cover laid below lasts until sigHide.
        _skillUi = addChild(make<SelectSkillUi>(AnimLocator::effectAnim()));
        _skillUi->sigHeal.add(this, &MapEventSceneUi::onHeal);
        _skillUi->sigHide.add(this, [this] { coverFooter(false); });
    }
    _skillUi->startSelect(member);
    coverFooter(true);
}

/// The skill cards, the panels of the quick items and what the menu row opens stand over the footer, which would show
/// through their backdrops.
void MapEventSceneUi::coverFooter(bool isCovered) {
    // A repeated cover would record the menu button as hidden, and uncovering would then leave it
    // so.
    if (std::exchange(_isFooterCovered, isCovered) == isCovered) return;
    // The header stands for the whole HUD: if that was hidden in the meantime, uncovering must not
    // bring back the footer alone.
    const bool isHudShown = statusSet.view->visible();
    MapFooter_->setVisible(!isCovered && isHudShown);
    if (!openMenuButton) return;
    // A story may have hidden the button for the rest of the map.
    if (isCovered) _wasMenuButtonShown = openMenuButton->visible();
    openMenuButton->setVisible(!isCovered && isHudShown && _wasMenuButtonShown);
}

Future<> MapEventSceneUi::withFooterAside(Future<> opened) {
    coverFooter(true);
    co_await opened;
    coverFooter(false);
}

Future<> MapEventSceneUi::offerGivingUp() {
    const StageStatePtr state = UserData::current().currentStageState;
    if (!state) co_return;
    // The stage's window reaches the top of the screen, where it would half cover the party's status.
    coverFooter(true);
    // The header goes aside after the footer is covered and returns before it is uncovered. In the
    // other order coverFooter would find the header hidden and leave the footer hidden too.
    setHeaderAside(true);
    const bool isGivenUp = co_await showStageState(state, $o()->container());
    setHeaderAside(false);
    coverFooter(false);
    if (!isGivenUp) co_return;
    const bool wasSubStage = state->stage && state->stage->isSubStage();
    $userData().loseStage();
    // The save is handed to the transition as a callback instead of being made here.
    TransitionSceneUtil::transitHomeWhenEndStage(0.5, [] { $userData().save(); }, {}, wasSubStage);
}

Future<> MapEventSceneUi::showEtcMenuPanel() {
    if (!_etcMenuPanel) _etcMenuPanel = make<MapEtcMenuPanel>();
    setTouchableUnderPanel(false);
    // The panel is kept between uses but taken off the display, so each opening places it below
    // the edge and adds it again.
    $(_etcMenuPanel).y(ScreenResolutionUtil::bottomY() + HIDDEN_MENU_Y).addTo(this);
    co_await slideFromBottom(_etcMenuPanel, OPEN_MENU_Y);
    _etcMenuPanel->setTouchable(true);

    // The panel only announces that it should close; sliding it out and removing it happen here,
    // and the footer and map take touches again only after that.
    co_await Futures::next(_etcMenuPanel->sigClose);
    co_await slideFromBottom(_etcMenuPanel, HIDDEN_MENU_Y);
    _etcMenuPanel->removeFromParent();
    setTouchableUnderPanel(true);
}

void MapEventSceneUi::setTouchableUnderPanel(bool touchable) {
    MapFooter_->setTouchable(touchable);
    _scene->map->setTouchable(touchable);
}

}  // namespace game
