/*
 * Plays the treasure box service through unlocking by locksmiths, payment by key or crystals, and
 * a video that shortens the wait. The cases put a fresh box into the user's record, hand it to the
 * service and then read back error texts, the pending notification, the announcement counter and
 * the record. Time matters throughout: the clock is skipped or advanced to just before and just
 * after an unlock is due.
 */
#include "game/service/treasure/TreasureBoxService.h"

#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/service/history/HistoryService.h"
#include "orvel/async/Futures.h"
#include "platform/core/Json.h"
#include "platform/native/LocalNotifications.h"
#include "support/rules/RulesTest.h"

namespace game {
namespace {

/// The box takes 30 minutes and one creature, one key or ten crystals.
class TreasureBoxServiceTest : public RulesTest {
protected:
    // The skill's value is the number of minutes taken off the box's 30: level 1 leaves 29, level
    // 2 leaves 20, and level 3 takes 40, so the box is ready as soon as it is started.
    TreasureBoxServiceTest()
        : RulesTest(R"({"SkillAbilityOther": [
            {"id": 16900, "maxLevel": 3, "AbilityOtherType": "TREASURE_BOX_TIME", "1": 1, "2": 10, "3": 40}]})") {
        boxes.sigCanOpenTreasureBox.add(&owner, [this] { ++announcements; });
    }

    static TreasureBoxItemPtr findBox() {
        const auto item = std::make_shared<TreasureBoxItem>(5000, 3);
        record().addTreasureBoxItem(item);
        return item;
    }

    static MemberPtr locksmith(int skillLevel = 1) {
        const MemberPtr member = addTestMember(JobHolder::TOUZOKU);
        member->learnSkill($master().getSkillById(16900), skillLevel);
        return member;
    }

    // Looks up the one notification id that the cases check; nullopt means that no reminder is
    // waiting.
    static std::optional<Millis> reminderTime() {
        const auto& pending = LocalNotifications::current().pending();
        return pending.contains(228) ? std::optional(pending.at(228).due) : std::nullopt;
    }

    // The short advance lets the future settle before it is judged. A future that succeeded, or
    // failed with another kind of error, gives false.
    template <class Kind>
    bool failsWith(const Future<bool>& future) {
        advance(0.1);
        return future.isFailed() && future.failure().as<Kind>();
    }

    TreasureBoxService& boxes = $treasureBox();
    int announcements = 0;
};

TEST_F(TreasureBoxServiceTest, UnlockingNeedsFreeLocksmithsAndAFreePlace) {
    // Each call puts a new box into the record before it asks, so a refusal leaves that box lying
    // there.
    const auto refusal = [&](const MemberList& workers) { return boxes.startUnlock(findBox(), workers)->errorMessage; };
    const MemberPtr busy = locksmith();
    const MemberPtr quick = locksmith(3);
    const MemberPtr clumsy = addTestMember(JobHolder::SENSHI);
    EXPECT_EQ(refusal({}), "ヒトガタを1体選択してください");
    EXPECT_EQ(refusal({clumsy}), clumsy->displayName + "は宝箱を解錠することができません");
    EXPECT_EQ(refusal({busy}), "");
    EXPECT_EQ(refusal({busy}), busy->displayName + "は他の宝箱を解錠中です");
    EXPECT_EQ(refusal({quick}), "");
    // 30 minus 40 minutes is already past, so the same worker is free again at once.
    EXPECT_EQ(refusal({quick}), "") << "its first box is unlocked already";
    // Boxes that are ready but not yet opened still hold their places: one of busy's and two of
    // quick's make three.
    EXPECT_EQ(refusal({locksmith()}), "3つの宝箱を解錠中です");
    // Seven boxes were found and three of them went into unlocking, which leaves four.
    EXPECT_EQ(record().treasureBoxItems.size(), 4u);
}

TEST_F(TreasureBoxServiceTest, TheEarliestBoxIsAnnouncedOnce) {
    const TreasureBoxPtr slow = boxes.startUnlock(findBox(), {locksmith(1)});
    const TreasureBoxPtr fast = boxes.startUnlock(findBox(), {locksmith(2)});
    EXPECT_EQ(reminderTime(), START_DATE + 20 * MILLIS_PER_MINUTE);
    // The jump ends two seconds before the 20 minutes are over. One more second must stay silent,
    // and the next two cross the moment.
    runtime().clock().skip(20 * 60 - 2);
    advance(1);
    EXPECT_EQ(announcements, 0);
    advance(2);
    EXPECT_EQ(announcements, 1);

    // Cancelling answers with a text when it is refused and with nullopt when it worked.
    EXPECT_EQ(boxes.cancelUnlock(fast), "宝箱は開けられる状態です");
    EXPECT_FALSE(boxes.open(fast).isError());
    EXPECT_EQ(boxes.open(fast).errorMessage, "宝箱が存在しません");
    // Opening the fast box moves the reminder on to the slow one, due after 29 minutes.
    EXPECT_NEAR(reminderTime().value(), slow->unlockTime, 1);

    // A new service object accepts a box started through the old one, so running unlocks must not
    // live in the service object alone. Cancelling also withdraws the reminder and gives the item
    // back with its stage.
    TreasureBoxService afterRestart;
    EXPECT_EQ(afterRestart.cancelUnlock(slow), std::nullopt);
    EXPECT_EQ(reminderTime(), std::nullopt);
    EXPECT_EQ(record().treasureBoxItems.at(0)->stageId(), 3);
}

TEST_F(TreasureBoxServiceTest, KeysAndCrystalsOpenAtOnce) {
    const TreasureBoxItemPtr item = findBox();
    EXPECT_EQ(boxes.openByKey(item).errorMessage, "鍵が不足しています");
    EXPECT_EQ(boxes.openByCrystal(item).errorMessage, "クリスタルが不足しています");

    record().addItem(ItemInfo::TREAURE_KEY_ID, 2);
    const TreasureBoxResult result = boxes.openByKey(item);
    EXPECT_EQ(result.items.size(), 7u);
    EXPECT_EQ(record().getAllMembersAsVector(), result.members);
    // One of the two keys is left, so the refusal is about the box, which the first opening used
    // up.
    EXPECT_EQ(boxes.openByKey(item).errorMessage, "宝箱が存在しません");
    EXPECT_EQ(std::tuple(record().memberNum(), record().getItemNum(1), record().getItemNum(25), record().money()),
              std::tuple(1, 3, 1, 25));

    record().addFreeCrystal(10);
    EXPECT_FALSE(boxes.openByCrystal(findBox()).isError());
    EXPECT_EQ($history().historyQueue().at(0)["data"]["name"], "木の宝箱");
}

TEST_F(TreasureBoxServiceTest, AWatchedVideoCutsHalfAnHourOnceAnHour) {
    // Both unlocks start at the same moment with the same skill level, so any later difference
    // between their times comes from the video.
    const TreasureBoxPtr first = boxes.startUnlock(findBox(), {locksmith()});
    const TreasureBoxPtr second = boxes.startUnlock(findBox(), {locksmith()});
    boxes.playVideo = [] { return Futures::success(false); };
    EXPECT_TRUE(failsWith<VideoNotWatchedError>(boxes.playIncentiveAd(first)));

    // The unwatched video must not have started the hour's wait, or this second try would be
    // refused.
    boxes.playVideo = [] { return Futures::success(true); };
    EXPECT_FALSE(failsWith<Error>(boxes.playIncentiveAd(first)));
    EXPECT_EQ(first->unlockTime, second->unlockTime - 30 * MILLIS_PER_MINUTE);
    // 29 minutes less 30 is already past, so there is nothing left to shorten.
    EXPECT_EQ(boxes.checkPlayIncentiveAd(first), "すでに取り出すことが出来ます");
    // The wait is shared between boxes: the video was watched for the first one, yet the second is
    // refused.
    EXPECT_TRUE(failsWith<VideoTooSoonError>(boxes.playIncentiveAd(second, true)));
}

}  // namespace
}  // namespace game
