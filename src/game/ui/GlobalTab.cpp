/*
 * Runs the tab bar at the bottom of the screen, which switches between the main scenes. A change
 * of tab arrives at onChangeTab, and switchScene replaces the scene behind a blackout; if loading
 * fails, the active tab goes back to the scene still shown. The bar also keeps the shop's badge
 * and the tutorial fingers that point at its tabs.
 */
#include "game/ui/GlobalTab.h"

#include "game/display/Kit.h"
#include "game/model/flag/Progress.h"
#include "game/model/flag/SituationUtil.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/record/UserData.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/service/shop/ShopService.h"
#include "game/ui/SoundUtil.h"
#include "game/ui/frame/Blackout.h"
#include "game/ui/frame/GlobalTabView.h"
#include "orvel/core/BackKeyHandler.h"
#include "orvel/time/DateSource.h"

namespace game {
namespace {

TutorialDisplayObjectObserverBuilder bobbingPointer(Image* finger) {
    // The upper end is measured from the finger's position at the time of the call, 8 above it, so
    // a call while the finger is already moving would shift the range.
    OTween& bob = $o()->juggler()->otween(finger, 0.35, Easing::EASE_IN_OUT).y(finger->y() - 8).pingPong();
    return TutorialDisplayObjectObserverBuilder::build(finger).tween(&bob);
}

}  // namespace

GlobalTab* GlobalTab::instance() {
    struct Instance : GlobalTab {};
    return &single<Instance>();
}

GlobalTab::GlobalTab() : SlidingBar(ScreenResolutionUtil::bottomY() - HEIGHT, ScreenResolutionUtil::bottomY()) {
    _view = $(make<GlobalTabView>()).addTo(this);
    for (const auto& tab : _view->tabs) _tabs.addTabButton(tab);
    _tabs.sigChange.add(this, &GlobalTab::onChangeTab);
    changeActiveTab(MainScene::HOME_ROOM);
    refreshShopBadge();
    $shop().sigRenewDailyShop.add(this, &GlobalTab::hideShowNewBadge);
    observePointers();
}

Future<> GlobalTab::show() {
    // The flag holds for one call only, and attach uses up the same flag, so whichever comes first
    // is skipped. The caller gets a future to wait for either way.
    return std::exchange(preventShowAtOnce, false) ? Futures::later() : SlidingBar::show();
}

void GlobalTab::attach() {
    if (!std::exchange(preventShowAtOnce, false)) SlidingBar::attach();
}

void GlobalTab::changeActiveTab(MainScene scene) {
    _tabs.changeActive(_view->tabOf(scene));
}

MainScene GlobalTab::activeTab() const {
    // The data of each tab must hold a MainScene, or the cast throws.
    return std::any_cast<MainScene>(_tabs.active_tab()->data);
}

void GlobalTab::hideShowNewBadge() {
    _view->badge_new->setVisible(false);
}

void GlobalTab::observePointers() {
    using enum MainScene;
    // The outer test spares a player who is already past this point the observer; the condition
    // inside covers progress made while it is observing.
    if (!Progress::hasCleared(2)) {
        tutorialObserverAtStage = bobbingPointer(_view->fingerAtStageSelect)
                                      .notEqualScene(WORLD_MAP)
                                      .onFlag(FlagId::DONE_SECOND_RUZAVU_TALK)
                                      .conditionFunc([] { return !Progress::hasCleared(2); })
                                      .startObserve();
    }

    // A common beginning for two pointers that share one finger. Only one branch completes it, so
    // the two never compete for the finger within one call.
    const auto atHitogata =
        bobbingPointer(_view->fingerAtHitogata).equalScene(HOME_ROOM).equalScene(WORLD_MAP).equalScene(OTHER);
    if (!Progress::isOn(FlagId::DONE_EXPLAIN_STRENGTHEN)) {
        tutorialObserverAtHitogata =
            atHitogata.onFlag(FlagId::UNLOCK_STRENGTHEN).offFlag(FlagId::DONE_EXPLAIN_STRENGTHEN).startObserve();
    } else {
        tutorialObserverAtEvolution =
            atHitogata.equalScene(SHOP)
                .offFlag(FlagId::COMPLETE_TUTORIAL_EVOLUTION)
                .conditionFunc([] { return !MemberUtil::getMaxLevelAndEvolutionableHitogata().empty(); })
                .startObserve();
    }
}

void GlobalTab::onChangeTab(TabButton* tab) {
    SoundUtil::playCommonSe("se_button_normal");
    const auto target = std::any_cast<MainScene>(tab->data);
    // Without this test, setting the tab to match the scene already shown, as switchScene does
    // after a failure, could load that scene again. A current scene that is no main scene differs
    // from every target, so any tab leads away from it.
    if (mainSceneOf($o()->container()->currentScene()) != target) switchScene(target);
    refreshShopBadge();
}

Future<> GlobalTab::switchScene(MainScene target) {
    // Touch goes off before the first wait, so that no further tap starts a second switch
    // meanwhile. Success and a caught Error both reach the line that turns it on again.
    setTouchable(false);
    const auto blackout = make<Blackout>();
    co_await blackout->fadeIn();
    try {
        co_await $o()->container()->replaceScene(TransitionSceneUtil::createMainScene(target));
        // Reached only after a successful replacement, so a scene that stays keeps its back-key
        // functions.
        BackKeyHandler::clearKeyFuncs();
    } catch (const Error&) {
        // The scene has reported why it could not load, and the player is still where they were.
        if (const auto current = mainSceneOf($o()->container()->currentScene())) changeActiveTab(*current);
    }
    co_await Futures::later();
    setTouchable(true);
    blackout->fadeOut();
}

void GlobalTab::refreshShopBadge() {
    const DailyShop& stock = UserData::current().dailyShop;
    // An expiry of 0 would otherwise count as long past and light the badge for a stock that was
    // never drawn.
    const bool wasEverDrawn = stock.expire() > 0;
    _view->badge_new->setVisible(SituationUtil::unlockHigawariShop() && wasEverDrawn &&
                                 stock.expire() <= DateSource::currentDate());
}

}  // namespace game
