/*
 * Moves treasure boxes between the lists of the player's record and pays out their content. A box
 * begins as an item, which is either opened at once for keys or crystals or exchanged for a
 * working box that waits for its unlock time. Whatever changes the working boxes or their times
 * calls scheduleTimer afterwards, which derives the announcement, the next due time and the
 * device's reminder from the record again.
 */
#include "game/service/treasure/TreasureBoxService.h"

#include "game/model/item/ItemInfoHitogata.h"
#include "game/model/job/JobHelper.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/model/util/Lists.h"
#include "game/service/history/HistoryService.h"
#include "game/service/treasure/NotificationsUtil.h"
#include "orvel/async/Futures.h"
#include "orvel/time/DateSource.h"
#include "orvel/util/RandomUtil.h"

namespace game {

namespace {

constexpr const char* NO_SUCH_BOX = "宝箱が存在しません";
constexpr Millis VIDEO_CUT = 30 * MILLIS_PER_MINUTE;

bool holdsBox(const TreasureBoxItemPtr& item) {
    return contains(UserData::current().treasureBoxItems, item);
}

bool isWorkedOn(const TreasureBoxPtr& box) {
    return contains(UserData::current().memberWorkingTreasureBoxes, box);
}

bool isUnlockingABox(const Member& member) {
    return std::ranges::any_of(UserData::current().unlockingTreasureBoxes(),
                               [&](const TreasureBoxPtr& box) { return contains(box->memberIds, member.memberId); });
}

/// Empty when nothing stands in the way.
std::string obstacleToUnlock(const TreasureBoxItemPtr& item, const MemberList& workers) {
    // The rules are tried in order, and the first that fails gives the message.
    if (!holdsBox(item)) return NO_SUCH_BOX;
    // A box leaves this list when it is opened or cancelled, not when its time is up. Two boxes
    // under way and one waiting to be opened therefore refuse another.
    if (std::ssize(UserData::current().memberWorkingTreasureBoxes) >= TreasureBoxService::MAX_WORKING_BOXES) {
        return "3つの宝箱を解錠中です";
    }
    const int needed = item->info()->needHitogataNum;
    // The number must match exactly: one creature too many is refused like one too few.
    if (std::ssize(workers) != needed) return fmt::format("ヒトガタを{}体選択してください", needed);
    for (const MemberPtr& worker : workers) {
        if (!worker->canUnlockTreasureBox()) return worker->displayName + "は宝箱を解錠することができません";
        if (isUnlockingABox(*worker)) return worker->displayName + "は他の宝箱を解錠中です";
    }
    return {};
}

TreasureBoxResult noSuchBox() {
    return TreasureBoxResult::createError(TreasureBoxResult::ERROR_NO_TREASURE_BOX, NO_SUCH_BOX);
}

// The delay comes in milliseconds and goes out in seconds, and the cast keeps the fraction: 1,500
// becomes 1.5. The fixed id is what lets scheduleTimer cancel the reminder later.
void remindOfBoxIn(Millis delay) {
    constexpr const char* TEXT = "宝箱を開けることができます";
    NotificationsUtil::notify({.id = TreasureBoxService::NOTIFICATION_ID,
                               .delay = static_cast<double>(delay) / MILLIS_PER_SECOND,
                               .alert = TEXT,
                               .title = TEXT,
                               .body = TEXT,
                               .icon = "ic_stat_myorune"});
}

}  // namespace

TreasureBoxService& $treasureBox() {
    return single<TreasureBoxService>();
}

// Fills in the box before it looks for obstacles, so a screen can show the time for a refused
// choice too. Each worker takes its bonus off the minutes: 60 with bonuses of 5 and 10 leaves 45,
// and unlockTime is then 45 minutes from now.
TreasureBoxPtr TreasureBoxService::checkStartUnlock(const TreasureBoxItemPtr& item, const MemberList& workers) const {
    const auto box = std::make_shared<TreasureBox>();
    box->itemInfoId = item->itemInfoId();
    box->stageId = item->stageId();
    box->unlockMin = item->info()->openMin;
    for (const MemberPtr& worker : workers) {
        box->memberIds.push_back(worker->memberId);
        box->unlockMin -= worker->unlockTreasureBoxTimeBonus();
    }
    box->unlockTime = DateSource::currentDate() + toMillis(box->unlockMin * MILLIS_PER_MINUTE);
    box->errorMessage = obstacleToUnlock(item, workers);
    return box;
}

TreasureBoxPtr TreasureBoxService::startUnlock(TreasureBoxItemPtr item, const MemberList& workers) {
    // The check runs anew here, so unlockTime counts from this call and not from an earlier
    // preview.
    const TreasureBoxPtr box = checkStartUnlock(item, workers);
    if (box->isError()) return box;
    UserData::current().removeTreasureBoxItem(item);
    UserData::current().memberWorkingTreasureBoxes.push_back(box);
    scheduleTimer();
    return box;
}

std::optional<std::string> TreasureBoxService::checkCancelUnlock(const TreasureBoxPtr& box) const {
    if (!isWorkedOn(box)) return NO_SUCH_BOX;
    if (box->isUnlocked()) return "宝箱は開けられる状態です";
    return std::nullopt;
}

// The box is taken by value on purpose of lifetime: a reference into the list would dangle after
// the erase, while the lines below still read the box.
std::optional<std::string> TreasureBoxService::cancelUnlock(TreasureBoxPtr box) {
    if (auto refusal = checkCancelUnlock(box)) return refusal;
    std::erase(UserData::current().memberWorkingTreasureBoxes, box);
    UserData::current().addTreasureBoxItem(std::make_shared<TreasureBoxItem>(box->itemInfoId, box->stageId));
    scheduleTimer();
    return std::nullopt;
}

TreasureBoxResult TreasureBoxService::open(TreasureBoxPtr box) {
    if (!isWorkedOn(box)) return noSuchBox();
    // The box leaves the list before the payout, so a second call for it gets
    // ERROR_NO_TREASURE_BOX. It also leaves before scheduleTimer, which would otherwise count it
    // again.
    std::erase(UserData::current().memberWorkingTreasureBoxes, box);
    scheduleTimer();
    return processOpenTreasureBox(box->itemInfo(), box->stageId);
}

TreasureBoxResult TreasureBoxService::checkOpenByKey(const TreasureBoxItemPtr& item) const {
    if (!holdsBox(item)) return noSuchBox();
    if (UserData::current().getItemNum(ItemInfo::TREAURE_KEY_ID) < item->info()->needKeyNum) {
        return TreasureBoxResult::createError(TreasureBoxResult::ERROR_NEED_KEY, "鍵が不足しています");
    }
    return {.info = item->info()};
}

TreasureBoxResult TreasureBoxService::openByKey(TreasureBoxItemPtr item) {
    const TreasureBoxResult check = checkOpenByKey(item);
    if (check.isError()) return check;
    UserData::current().removeTreasureBoxItem(item);
    // A negative count takes the keys away.
    UserData::current().addItem(ItemInfo::TREAURE_KEY_ID, -check.info->needKeyNum);
    return processOpenTreasureBox(check.info, item->stageId());
}

TreasureBoxResult TreasureBoxService::checkOpenByCrystal(const TreasureBoxItemPtr& item) const {
    if (!holdsBox(item)) return noSuchBox();
    if (UserData::current().crystal() < item->info()->needCrystal) {
        return TreasureBoxResult::createError(TreasureBoxResult::ERROR_NEED_CRYSTAL, "クリスタルが不足しています");
    }
    return {.info = item->info()};
}

TreasureBoxResult TreasureBoxService::openByCrystal(TreasureBoxItemPtr item) {
    const TreasureBoxResult check = checkOpenByCrystal(item);
    if (check.isError()) return check;
    const ItemInfoTreasureBox& info = *check.info;
    // The check has compared the balance with the same price, so the result is not looked at here.
    UserData::current().useCrystal(info.needCrystal);
    UserData::current().removeTreasureBoxItem(item);
    $history().putAndSync(
        HistoryUseCrystal::create(HistoryUseCrystal::TYPE_OPEN_TREASURE, info.needCrystal, {{"name", info.name}}));
    return processOpenTreasureBox(&info, item->stageId());
}

// Neither checks nor removes the box. The caller must have taken it out of the record first, or
// the same box could pay out again.
TreasureBoxResult TreasureBoxService::processOpenTreasureBox(const ItemInfoTreasureBox* info, int stageId) {
    UserData& record = UserData::current();
    TreasureBoxResult result{.info = info, .items = info->choiceTreasureBoxItems(stageId)};
    for (const ItemInfo* item : result.items) {
        // A creature is drawn as an item info but given as a new member made from its job. It
        // stays in result.items as well, so it appears in both lists of the result.
        if (const auto* creature = dynamic_cast<const ItemInfoHitogata*>(item)) {
            const int levelByte = RandomUtil::generateInt(0, 255);
            result.members.push_back(JobHelper::createTreasureBoxMember(creature->job(), stageId, levelByte));
            record.addMember(result.members.back());
        } else {
            record.addItem(item->rawId, 1);
        }
    }
    // Calculated once and kept, so that the amount reported is the amount paid.
    result.getGold = info->calcGetCold();
    record.addMoney(result.getGold);
    return result;
}

// Leaves out the wait between videos, which playIncentiveAd tests itself because that error
// carries a date.
std::optional<std::string> TreasureBoxService::checkPlayIncentiveAd(const TreasureBoxPtr& box) const {
    if (box->isUnlocked()) return "すでに取り出すことが出来ます";
    return std::nullopt;
}

Future<bool> TreasureBoxService::playIncentiveAd(TreasureBoxPtr box, bool testMode) {
    if (const auto refusal = checkPlayIncentiveAd(box)) return Futures::error<bool>(Error(*refusal));
    const Millis now = DateSource::currentDate();
    // The date belongs to the record and not to the box, so the wait is common to all boxes. At
    // exactly that moment a video is still refused.
    const Millis allowedAfter = UserData::current().nextTreasureBoxAdDate();
    if (now <= allowedAfter) return Futures::error<bool>(VideoTooSoonError(allowedAfter));

    // Runs when the video has ended, yet stores the time at which it was asked for. A box with 80
    // minutes left goes to 50; with 20 left its time falls 10 minutes into the past, and
    // scheduleTimer can announce it at once.
    const auto reward = [this, box, now](bool watched) {
        if (!watched) return Futures::error<bool>(VideoNotWatchedError());
        UserData::current().treasureBoxAdViewed = now;
        box->unlockTime -= VIDEO_CUT;
        scheduleTimer();
        return Futures::success(true);
    };
    // The test mode goes through the same reward, wait included. Otherwise playVideo must be set,
    // since calling an empty std::function throws.
    return testMode ? reward(true) : playVideo().chain(this, reward);
}

void TreasureBoxService::scheduleTimer() {
    announceUnlockedBoxes();
    const bool canRemind = NotificationsUtil::isSupported();
    // Comes before the early return below, so that no reminder stays behind when the last box
    // under way is gone.
    if (canRemind) NotificationsUtil::cancel(NOTIFICATION_ID);

    _nextUnlockTime.reset();
    const std::vector<TreasureBoxPtr> unlocking = UserData::current().unlockingTreasureBoxes();
    if (unlocking.empty()) return;
    // Only the earliest box counts: of two due in 40 and 15 minutes, the one in 15 sets the time
    // and the reminder.
    _nextUnlockTime = std::ranges::min(unlocking, {}, &TreasureBox::unlockTime)->unlockTime;
    if (canRemind) remindOfBoxIn(*_nextUnlockTime - DateSource::currentDate());
    // Boxes go by the wall clock, which a delayed call would drift from.
    Runtime::current().sigEnterFrame.add(this, &TreasureBoxService::announceWhenDue);
}

void TreasureBoxService::announceWhenDue() {
    if (!_nextUnlockTime || DateSource::currentDate() < *_nextUnlockTime) return;
    // Cleared first, so that the announcement comes once and not on each frame. A listener may
    // also call scheduleTimer, and clearing afterwards would wipe out the time it has just set.
    _nextUnlockTime.reset();
    announceUnlockedBoxes();
}

// Names all unlocked boxes and not just the latest, so listeners can hear of the same box
// repeatedly.
void TreasureBoxService::announceUnlockedBoxes() {
    const std::vector<TreasureBoxPtr> unlocked = UserData::current().unlockedTreasureBoxes();
    if (!unlocked.empty()) sigCanOpenTreasureBox.dispatch(unlocked);
}

}  // namespace game
