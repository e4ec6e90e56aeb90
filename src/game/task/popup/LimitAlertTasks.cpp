/*
 * Tells the player that a holding limit stands in the way and runs the way out that is picked.
 * LimitAlertTask has the shared flow and reaches the user's record through the member pointers in
 * _limit; the two subclasses supply that table, the window, and the crystal and make-room steps.
 * run wires the buttons and then waits in answer until a handler calls close.
 */
#include "game/task/popup/LimitAlertTasks.h"

#include "game/model/util/DisplayStringUtil.h"
#include "game/phone/AdMovieUtil.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/service/UserDataService.h"
#include "game/service/shop/ShopService.h"
#include "game/task/item/InventoryTasks.h"
#include "game/task/popup/PurchaseTasks.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/Ui.h"
#include "orvel/time/DateSource.h"

namespace game {

namespace {

/// Cut down to whole minutes, or to whole seconds in the last one.
std::string videoWaitText(Millis left) {
    // The remainder is dropped: 150 seconds left give 2 minutes, while 59 seconds give 0 and fall
    // through to the text in seconds.
    const auto minutes = static_cast<int>(left / MILLIS_PER_MINUTE);
    if (minutes > 0) return fmt::format("あと{}で有効になります", DisplayStringUtil::time(minutes));
    return fmt::format("あと{}秒で有効になります", left / MILLIS_PER_SECOND);
}

}  // namespace

Future<> LimitAlertTask::run() {
    const UserData& record = UserData::current();
    const Ref<AlertOverLimitWindowView> window = createWindow();
    _window = window;
    // A call binds tighter than .*, so the getter needs parentheses around the member access,
    // while the plain field does not.
    window->tfaHasNum->setText(fmt::format("所持数： {} / {}", (record.*_limit.placesInUse)(), record.*_limit.places));
    refreshCrystalButton();
    refreshVideoButton();

    fadeInBackdrop();
    dropIn(window, _limit.entry);
    window->AddWakuButton_->sigPush.add(this, [this] { handOverTo(raiseByCrystal()); });
    window->AddWakuByMovieButton_->sigPush.add(this, [this] { onPushAddByMovie(); });
    window->makeRoomButton->sigPush.add(this, [this] { handOverTo(makeRoom()); });
    window->MiniButtonCancel2_->sigPush.add(this, [this] {
        _isCancelled = true;
        close();
    });
    co_await answer();
    // Only the cancel button sets the flag, so after a crystal, video or make-room exit run ends
    // without these animations.
    if (_isCancelled) co_await Futures::parallel(fadeOutBackdrop(), liftOut(window, {.to = -400}));
}

void LimitAlertTask::refreshCrystalButton() {
    const bool canRaise = (UserData::current().*_limit.canRaiseByCrystal)();
    _window->AddWakuButton_->setIsEnable(canRaise);
    _window->tfAlertCrystal->setVisible(!canRaise);
}

// Two things can bar the video: the wait before the next one, and the limit's own ceiling. If both
// do, the wait text wins, because hasVideo alone picks the message. If neither does, the text is
// still set but stays hidden.
void LimitAlertTask::refreshVideoButton() {
    const int type = _limit.videoRewardIntervalType;
    const bool hasVideo = $userData().isVideoAvailable(type);
    const bool canRaise = hasVideo && (UserData::current().*_limit.canRaiseByVideo)();
    _window->AddWakuByMovieButton_->setIsEnable(canRaise);
    _window->tfAlert->setVisible(!canRaise);
    _window->tfAlert->setText(hasVideo
                                  ? "これ以上、上限を増やせません"
                                  : videoWaitText($userData().getVideoAvailableDate(type) - DateSource::currentDate()));
}

// Closes the alert once the chosen step has finished. A Future<> carries no result, so the alert
// closes whether the player bought something or backed out.
Future<> LimitAlertTask::handOverTo(Future<> wayOut) {
    // The back key must not cancel the alert under a step that has no window of its own yet.
    _window->setTouchable(false);
    co_await wayOut;
    close();
}

// Touches are off while the ad plays, so a second push cannot start another. They come back before
// the result is checked, which keeps the alert usable when the ad gives false.
Future<> LimitAlertTask::onPushAddByMovie() {
    _window->setTouchable(false);
    const bool isWatched = co_await AdMovieUtil::playIncentiveAd();
    _window->setTouchable(true);
    if (!isWatched) co_return;

    // This raises the limit field of the record itself, say from 30 to 31, in step with the 1個 in
    // raisedMessage. The date of the next video is set before the save, so that one save covers
    // both.
    ++(UserData::current().*_limit.places);
    $userData().setNextVideoAvailable(_limit.videoRewardIntervalType);
    Runtime::current().guarded([] { $userData().save(); });
    VelquinUi::toast(_limit.raisedMessage, 1.8, 80);
    close();
}

// videoRewardIntervalType is both checked for the wait and used to start the next one, so members
// and items need a type each to wait separately.
ShowAlertOverMemberLimitWindowTask::ShowAlertOverMemberLimitWindowTask(DisplayObjectContainer* container)
    : LimitAlertTask(container, {
                                    .places = &UserData::memberLimit,
                                    .placesInUse = &UserData::memberNum,
                                    .canRaiseByCrystal = &UserData::isEnableAddMemberLimitByCrystal,
                                    .canRaiseByVideo = &UserData::isEnableAddMemberLimitByAdMovie,
                                    .videoRewardIntervalType = VideoRewardInterval::TYPE_HITOGATA,
                                    .raisedMessage = "ヒトガタ所持上限が1個 増えました",
                                    .entry = {.from = -220, .to = 108},
                                }) {}

Ref<AlertOverLimitWindowView> ShowAlertOverMemberLimitWindowTask::createWindow() const {
    return make<AlertOverMemberLimitWindowView>();
}

Future<> ShowAlertOverMemberLimitWindowTask::raiseByCrystal() {
    return make<ShowAddMemberLimitWindowTask>(container(), $shop().getProducts().at(ShopItemIndex::ADD_MEMBER_LIMIT))
        ->start();
}

// Nothing is awaited after the scene change is asked for, so handOverTo closes the alert straight
// away.
Future<> ShowAlertOverMemberLimitWindowTask::makeRoom() {
    TransitionSceneUtil::transitSellMemberScene();
    co_return;
}

ShowAlertOverItemLimitWindowTask::ShowAlertOverItemLimitWindowTask(DisplayObjectContainer* container,
                                                                   std::optional<std::string> message)
    : LimitAlertTask(container,
                     {
                         .places = &UserData::itemLimit,
                         .placesInUse = &UserData::hasItemNum,
                         .canRaiseByCrystal = &UserData::isEnableAddItemLimitByCrystal,
                         .canRaiseByVideo = &UserData::isEnableAddItemLimitByAdMovie,
                         .videoRewardIntervalType = VideoRewardInterval::TYPE_ITEM,
                         .raisedMessage = "アイテム所持上限が1個 増えました",
                         .entry = {.from = -230, .to = 103},
                     }),
      _message(std::move(message)) {}

Ref<AlertOverLimitWindowView> ShowAlertOverItemLimitWindowTask::createWindow() const {
    const auto window = make<AlertOverItemLimitWindowView>();
    // An unset message leaves the window's own text; a set one replaces it even if the string is
    // empty.
    if (_message) window->tfMessage->setText(*_message);
    return window;
}

Future<> ShowAlertOverItemLimitWindowTask::raiseByCrystal() {
    return make<ShowAddItemLimitWindowTask>(container(), $shop().getProducts().at(ShopItemIndex::ITEM_LIMIT_UP))
        ->start();
}

Future<> ShowAlertOverItemLimitWindowTask::makeRoom() {
    GlobalHeader::instance()->hide();
    GlobalTab::instance()->hide();
    // The header and the tab bar stay hidden until the discard window has ended, and are back
    // before the alert closes.
    co_await make<ShowDiscardItemWindowTask>(container())->start();
    GlobalHeader::instance()->show();
    GlobalTab::instance()->show();
}

}  // namespace game
