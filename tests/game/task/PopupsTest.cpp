/*
 * Tests the popups that announce gains, ask for a purchase, warn of full limits, offer a lucky
 * bonus or a present, and ask for a rating. They stand on the top layer, and each returns a future
 * that completes when the popup closes, often with the player's answer. Much of it is about
 * timing: a popup ignores taps until it has settled, and a card opened from a popup takes its
 * place for a while. Tests that need a watched video call letVideosBeWatched(), as without it the
 * videos fail.
 */
#include "game/VelquinSetting.h"
#include "game/model/DebugConfig.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/progress/LuckyBonusUtil.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/phone/RateWindows.h"
#include "game/scenes/fusion/show/GattaiShowScene.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/service/shop/ShopService.h"
#include "game/task/ModalFrame.h"
#include "game/task/popup/GetPopupTasks.h"
#include "game/task/popup/LimitAlertTasks.h"
#include "game/task/popup/LuckyBonusTasks.h"
#include "game/task/popup/PresentBallWindowTask.h"
#include "game/task/popup/PurchaseTasks.h"
#include "game/task/skill/ShowLearnSkillTask.h"
#include "game/task/stage/GameOverSteps.h"
#include "game/ui/Settling.h"
#include "game/view/item/IconPlate.h"
#include "game/view/popup/ConfirmBuyItemWindow.h"
#include "game/view/popup/GetWindows.h"
#include "game/view/popup/LuckyBonusText.h"
#include "game/view/popup/LuckyBonusWindows.h"
#include "game/view/popup/PresentBallWindow.h"
#include "game/view/popup/RateWindowViews.h"
#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"
#include "orvel/time/DateSource.h"
#include "platform/native/Desktop.h"
#include "support/screens/GameScreenTest.h"

namespace game {

class PopupsTest : public GameScreenTest {
protected:
    PopupsTest() : GameScreenTest({.screen = SHORT_SCREEN, .realMaster = true}) {}

    /// On the top layer, at rest and taking taps.
    template <class Task, class... Args>
    static auto open(Args... args) {
        // Hands the top layer to the task as its first argument, followed by the test's own. The
        // wait covers the slide and the settling time, so the caller can tap at once.
        const auto outcome = make<Task>($o()->topLayer(), std::move(args)...)->start();
        phone().wait(0.7 + SETTLE_SECONDS);
        return outcome;
    }

    static void letVideosBeWatched() { DebugConfig::current().skipAdMovie = true; }
    // Waits up to five seconds and tells whether the text appeared, for messages whose delay is
    // not fixed.
    static bool comesUp(const std::string& text) {
        return phone().waitUntil([&] { return phone().shows(text); }, 5);
    }

    /// The dark sheets that can be seen, one over the other.
    static int darkLayers() {
        // A sheet counts as seen only if none of its ancestors is hidden or fully transparent, so
        // the walk goes up to the root.
        const auto isSeen = [](const DisplayObject* object) {
            for (; object; object = object->parent())
                if (!object->visible() || object->alpha() == 0) return false;
            return true;
        };
        // Told apart by colour and size: black and at least 320 by 400, which leaves out smaller
        // black shapes inside a window.
        const auto coversTheScreen = [](const Quad* quad) {
            return quad->color() == 0x000000 && quad->width() >= 320 && quad->height() >= 400;
        };
        return static_cast<int>(std::ranges::count_if(
            findAll<Quad>(), [&](const Quad* quad) { return coversTheScreen(quad) && isSeen(quad); }));
    }
};

TEST_F(PopupsTest, AGotPopupReportsItsLandingAndClosesOnlyAfterIt) {
    const auto task = make<ShowGetGoldWindowTask>($o()->topLayer(), 1234567);
    int landings = 0;
    // Added before the start, so that the landing cannot slip by unnoticed.
    task->sigShowWindow.add([&] { ++landings; });
    const Future<> closed = task->start();
    // The key is switched off here, yet the press after the landing closes the popup, so by then
    // it has been switched on again. The press before the landing must do nothing.
    BackKeyHandler::setEnableBackKey(false);
    phone().back();
    EXPECT_EQ(landings, 0);
    phone().wait(1);
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(phone().shows("ゴールド ゲット！") && phone().shows("1234567G"));
    shot("popup-gold");
    phone().back();
    finish(closed);
    EXPECT_EQ($o()->topLayer()->numChildren(), 0);
}

TEST_F(PopupsTest, EachKindOfGainIsAnnounced) {
    const MemberPtr member = addMember("寿限無寿限無五劫の擦り切", JobHolder::MAHOTSUKAI, 12);
    // Waits for the text, takes the picture once the popup is at rest, and closes it with OK.
    // finish() then fails the test if the popup did not go away.
    const auto read = [&](const Future<>& closed, const char* text, const char* picture) {
        EXPECT_TRUE(comesUp(text)) << text;
        phone().wait(0.8);
        shot(picture);
        phone().tap("OK");
        finish(closed);
    };
    read(open<ShowGetCrystalWindowTask>(30, "クリスタル発見！"), "30クリスタル", "popup-crystal");
    read(open<ShowGetMemberWindowTask>(member), "  レベル12", "popup-member");
    read(open<ShowGetMultiMembersWindowTask>(MemberList(3, member)), "3体", "popup-members");
    const auto* box = $master().getItemInfoById<ItemInfoTreasureBox>(5002);
    read(open<ShowGetTreasureBoxWindowTask>(box), "宝箱ゲット！", "popup-box");

    const Future<> closed = open<ShowGetItemWindowTask>(Item::create(1002, 2), "購入しました");
    // A tap on the picture opens the item's detail, and a tap near the top edge closes it. The
    // popup below must still be there for read() to close.
    tap(find<IconPlate>());
    EXPECT_TRUE(phone().shows("武器"));
    shot("popup-item-detail");
    phone().tap(Point{160, 20});
    read(closed, "2個", "popup-item");
}

TEST_F(PopupsTest, TapsMeantToGoOnThroughAShowCloseNoPopupThatHasJustStopped) {
    const MemberPtr member = addMember("もらいもの", JobHolder::MAHOTSUKAI, 12);
    // The skill show gets just a raw pointer to these sounds, so this owner has to live until the
    // last case is over.
    const auto sounds = make<OAssetManager>();
    finish(loadSounds(sounds.get(), {"se_learn_skill"}));
    // The window has stopped when it stands exactly on its resting height. While it slides in, its
    // y differs, so the test can act in the very frame of the stop.
    const auto getWindowStops = [] {
        const GetWindow* window = find<GetWindow>();
        return window && window->y() == ModalFrame::middleFor(window->height());
    };
    struct Case {
        const char* name;
        std::function<Future<>()> open;
        std::function<bool()> hasStopped;
        /// The OK that it closes on, unless another is named.
        std::function<const DisplayObject*()> button = {};
    };
    const Case cases[] = {
        {"gold", [] { return VelquinUi::showGetGoldWindow(500, {}); }, getWindowStops},
        {"item", [] { return VelquinUi::showGetItemWindow(Item::create(1002, 2)); }, getWindowStops},
        {"member", [&] { return VelquinUi::showGetMemberWindow(member); }, getWindowStops},
        {"members",
         [&] { return make<ShowGetMultiMembersWindowTask>($o()->topLayer(), MemberList(2, member))->start(); },
         getWindowStops},
        {"learned skill",
         [&] {
             return make<ShowLearnSkillTask>($master().getSkillById(10000), true, sounds.get(), true, member)->start();
         },
         [] {
             // This show has no window of its own to watch, so the OK button's resting height of
             // 330 tells when it has stopped.
             const ReturnButtonFix* ok = find<ReturnButtonFix>();
             return ok && ok->y() == 330;
         }},
        {"defeat's offer to keep a find", [] { return pickItemWhenGameOver($o()->topLayer()).then([](bool) {}); },
         [] {
             const FramedWindow* window = find<FramedWindow>();
             return window && window->y() == 150;
         },
         // 持ち帰らない, on the left.
         [] { return findAll<TextButton>().front(); }},
        {"present", [] { return make<PresentBallWindowTask>($o()->topLayer())->start().then([](bool) {}); },
         [] {
             const PresentBallWindow* window = find<PresentBallWindow>();
             return window && window->y() == ModalFrame::middleFor(window->height());
         },
         [] { return find<PresentBallWindow>()->MiniButtonCancel2_.get(); }},
        {"lucky bonus", [] { return make<PromptLuckyBonusTask>($o()->topLayer())->start().then([](bool) {}); },
         [] {
             const ConfirmLuckyBonusWindow* window = find<ConfirmLuckyBonusWindow>();
             return window && window->y() == ModalFrame::middleFor(window->height());
         },
         [] { return find<ConfirmLuckyBonusWindow>()->cancelButton.get(); }},
    };
    for (const Case& popup : cases) {
        SCOPED_TRACE(popup.name);
        const Future<> closed = popup.open();
        ASSERT_TRUE(phone().waitUntil(popup.hasStopped, 5));
        // A case may name its button. Otherwise the short OK is taken, and where there is none,
        // the OK of the skill show.
        const DisplayObject* button = popup.button ? popup.button() : find<ShortOkButton>();
        if (!button) button = find<ReturnButtonFix>();
        // Taken once, so all three taps fall on the same spot, like a player who keeps tapping one
        // place.
        const Point ok = button->globalBounds().center();
        // In the frame that it stops in, and once more as a player taps on through a show.
        phone().tap(ok);
        phone().wait(0.2);
        phone().tap(ok);
        phone().wait(1);
        // Neither the tap at the stop nor the one 0.2 seconds later may close the popup, not even
        // belatedly. The one after a further second must.
        EXPECT_FALSE(closed.isCompleted());

        phone().tap(ok);
        finish(closed);
    }
}

TEST_F(PopupsTest, ACardOpenedFromAPopupStandsInItsPlaceUntilItIsClosed) {
    const MemberPtr member = addMember("ながいながいなまえ", JobHolder::MAHOTSUKAI, 12);
    record().addClearStageCount(1);
    struct Case {
        const char* name;
        std::function<Future<>()> open;
        std::function<void()> tapPicture;
        const char* popupText;
        const char* cardText;
        std::function<void()> closeCard;
        const char* closePopup;
    };
    const MemberPtr healer = addMember("いやしや", JobHolder::SOURYO, 12);
    healer->learnSkill($master().getSkillById(10000));
    // A tap near the top edge, away from the card's content, closes a card.
    const auto tapAbove = [] { phone().tap(Point{160, 20}); };
    const auto tapPlate = [] { tap(find<IconPlate>()); };
    const Case cases[] = {
        {"item", [] { return open<ShowGetItemWindowTask>(Item::create(1002, 2)); }, tapPlate, "アイテム ゲット！",
         "武器", tapAbove, "OK"},
        {"member", [&] { return open<ShowGetMemberWindowTask>(member); },
         [] { tap(find<GetMemberWindow>()->BlankIconBgButton_); }, "ヒトガタ ゲット！", "戻る",
         [] { phone().tap("戻る"); }, "OK"},
        {"present", [] { return open<PresentBallWindowTask>().then([](bool) {}); }, tapPlate, "スペシャルプレゼント",
         "命の玉", tapAbove, "キャンセル"},
        {"skill",
         [&] {
             // Not started through open(), so this case has to wait for the status window itself.
             const Future<> closed = VelquinUi::showDetailStatus(healer, nullptr);
             phone().wait(0.7);
             return closed;
         },
         [] { phone().tap("ヒール"); }, "ステータス", "味方一人のHP", tapAbove, "戻る"},
    };
    for (const Case& popup : cases) {
        SCOPED_TRACE(popup.name);
        const Future<> closed = popup.open();
        ASSERT_TRUE(phone().shows(popup.popupText));
        // One backdrop before, during and after the card. Two at once would darken the screen
        // twice.
        EXPECT_EQ(darkLayers(), 1);
        popup.tapPicture();
        phone().wait(0.7);
        EXPECT_TRUE(phone().shows(popup.cardText));
        EXPECT_FALSE(phone().shows(popup.popupText)) << "the popup stands aside";
        EXPECT_EQ(darkLayers(), 1) << "one backdrop at a time";
        shot(std::string("card-from-") + popup.name);

        popup.closeCard();
        phone().wait(0.7);
        EXPECT_FALSE(phone().shows(popup.cardText));
        EXPECT_TRUE(phone().shows(popup.popupText)) << "the popup comes back";
        EXPECT_EQ(darkLayers(), 1);
        phone().tap(popup.closePopup);
        finish(closed);
        // Nothing may stay on the top layer, or it would spoil the counts of the next case.
        EXPECT_EQ($o()->topLayer()->numChildren(), 0);
    }
}

TEST_F(PopupsTest, ABoxWithoutItsAnimationIsStillAnnounced) {
    // A made-up box with no animation to its id. It is a local whose address the task uses, so it
    // has to stay alive until the popup is closed.
    ItemInfoTreasureBox box;
    box.id = 5099;
    box.name = "なぞの宝箱";
    const Future<> closed = open<ShowGetTreasureBoxWindowTask>(&box);
    phone().wait(1);
    phone().tap("OK");  // the loader's alert
    EXPECT_TRUE(phone().shows("なぞの宝箱"));
    phone().tap("OK");
    finish(closed);
    // Takes the recorded defects out and leaves the list empty. Exactly one was expected, the
    // failed loading, and it must not linger as an open defect.
    EXPECT_EQ(std::exchange(defects, {}).size(), 1);
}

TEST_F(PopupsTest, AFullRosterGrowsByOneForAVideoAndByTenForCrystals) {
    for (int i = 0; i < 30; ++i) addMember("ポチ", JobHolder::SENSHI);
    record().addFreeCrystal(199);
    Future<> closed = open<ShowAlertOverMemberLimitWindowTask>();
    EXPECT_TRUE(phone().shows("所持数： 30 / 30"));
    shot("limit-member");
    phone().tap("動画広告で上限を1個 増やす");
    EXPECT_TRUE(comesUp("動画広告の取得に失敗しました"));
    // A failed video leaves the popup open and the limit at 30, so the same button can be tried
    // again.
    EXPECT_FALSE(closed.isCompleted());
    letVideosBeWatched();
    phone().tap("動画広告で上限を1個 増やす");
    finish(closed);
    EXPECT_EQ(record().memberLimit, 31);
    // Members and items have separate waiting times, so a video watched for members does not lock
    // the one for items.
    EXPECT_TRUE($userData().isVideoAvailable(VideoRewardInterval::TYPE_ITEM));

    Runtime::current().clock().skip(1);
    closed = open<ShowAlertOverMemberLimitWindowTask>();
    // Just under twelve hours remain, so the video is locked and only crystals are left: 31 + 10 =
    // 41 places, and 199 - 100 = 99 crystals.
    EXPECT_TRUE(phone().shows("あと11時間59分で有効になります"));
    phone().tap("100 で上限を10個 増やす");
    phone().tap("100で増やす");
    finish(closed);
    EXPECT_EQ(std::pair(record().memberLimit, record().crystal()), std::pair(41, 99));

    closed = open<ShowAlertOverMemberLimitWindowTask>();
    phone().tap("100 で上限を10個 増やす");
    phone().wait(2);
    // 99 - 100 is shown as -1 together with the shortage. The limit of 41 has to survive the
    // visit.
    EXPECT_TRUE(phone().shows("41 → 51") && phone().shows("99 → -1") && phone().shows("不足しています"));
    shot("limit-raise");
    phone().back();
    finish(closed);
    EXPECT_EQ(record().memberLimit, 41);
}

TEST_F(PopupsTest, AtTheHighestItemLimitOnlyDiscardingIsLeft) {
    // At the highest limit neither a video nor crystals can raise it, so both ways are closed and
    // discarding one herb of 300 is the way out.
    record().itemLimit = UserData::MAX_ITEM_LIMIT;
    record().addItem(1, 300);
    const Future<> closed = open<ShowAlertOverItemLimitWindowTask>(
        "所持できるアイテムの上限をこえています。\nアイテムがいっぱいだと冒険に行けません。\nアイテムを捨てるか、上限を"
        "増やしてください。");
    EXPECT_TRUE(phone().shows("これ以上、クリスタルで上限は増やせません") &&
                phone().shows("これ以上、上限を増やせません"));
    EXPECT_FALSE(find<AlertOverLimitWindowView>()->AddWakuByMovieButton_->isEnable());
    shot("limit-item");
    phone().tap("捨てる");
    phone().back();  // before the list is there
    phone().tap("薬草");
    phone().tap("捨てる");
    finish(closed);
    EXPECT_EQ(record().hasItemNum(), 299);
}

TEST_F(PopupsTest, APurchaseNeedsTheWholePrice) {
    const auto herbs = std::make_shared<ShopItem>(
        ShopItem{.index = -1, .num = 3, .price = 500, .nativeProduct = $master().getItemInfoById(1)});
    // One coin short. The popup still shows what the purchase would lead to, 499 - 500 = -1, but
    // its button is disabled.
    record().setMoney(499);
    Future<> closed = open<ConfirmBuyItemTask>(herbs);
    EXPECT_TRUE(phone().shows("499 → -1") && phone().shows("0個 → 3個") && phone().shows("不足しています"));
    EXPECT_FALSE(find<ConfirmBuyItemWindow>()->CofirmBuyButton_->isEnable());
    shot("buy-short");
    phone().back();
    finish(closed);

    // Exactly the price is enough and leaves 0.
    record().setMoney(500);
    closed = open<ConfirmBuyItemTask>(herbs);
    phone().tap("購入する");
    finish(closed);
    EXPECT_TRUE(phone().shows("購入しました"));
    EXPECT_EQ(std::pair(record().money(), record().getItemNum(1)), std::pair(0, 3));
}

TEST_F(PopupsTest, TheRouletteStopsOnTheEffectThatWasGranted) {
    letVideosBeWatched();
    const auto text = $(make<LuckyBonusText>()).x(100).addTo($o()->topLayer());
    Future<bool> granted = open<PromptLuckyBonusTask>();
    shot("lucky-offer");
    phone().back();
    EXPECT_FALSE(finish(granted));

    granted = open<PromptLuckyBonusTask>();
    phone().tap("ボーナスを発動する");
    ASSERT_TRUE(phone().waitUntil([] { return find<LuckyBonusWindow>() != nullptr; }, 5));
    const LuckyBonusWindow* roulette = find<LuckyBonusWindow>();
    phone().wait(1.2);
    // The button stays locked while the roulette turns, so the player cannot leave before the
    // effect is shown.
    EXPECT_FALSE(roulette->ShortOkButton_->isEnable());
    phone().wait(2);
    int effect = 0;
    while (!record().luckyEffects.isInForce(effect)) ++effect;
    EXPECT_EQ(roulette->tfEffect->text(), LuckyEffects::DISPLAY_TEXTS.at(effect));
    EXPECT_TRUE(phone().shows("あと15分"));
    shot("lucky-roulette");
    phone().tap("OK");
    EXPECT_TRUE(finish(granted));

    const Millis expiry = record().luckyEffects.getExpire(effect);
    // Time left in milliseconds. Part seconds are dropped and minutes rounded up: 61'500 is 61
    // seconds and reads 2 minutes, 60'500 is 60 seconds and reads 1 minute, and below a minute the
    // seconds are shown.
    for (const auto& [left, shown] : {std::pair{61'500, "あと2分"}, {60'500, "あと1分"}, {59'500, "あと59秒"}}) {
        DateSource::setDebugDate(expiry - left);
        EXPECT_TRUE(LuckyBonusUtil::luckyEffectDisplayText()->ends_with(shown)) << shown;
    }
    // The moment of expiry itself no longer counts as in effect.
    DateSource::setDebugDate(expiry);
    EXPECT_FALSE(LuckyBonusUtil::isInEffect());
    record().luckyEffects.setInfinityExpire(effect);
    // An effect without an end has no time left to show, so there is no text at all.
    EXPECT_FALSE(LuckyBonusUtil::luckyEffectDisplayText());
}

TEST(PresentBall, IsTheRequestedOneOnlyWhenItIsDue) {
    // A request for 9 at stage 60 is not due and gives 8, and 10 at stage 111 gives 9. With -1 for
    // no request the stage alone decides, and the step from 6 to 7 lies between stages 23 and 24.
    // Balls 5 and 6 come in threes, the others here in pairs.
    const struct {
        int request, bestStage, itemId, count;
    } cases[] = {{5, 200, 5, 3}, {9, 60, 8, 2}, {7, 111, 7, 2}, {10, 111, 9, 2}, {-1, 23, 6, 3}, {-1, 24, 7, 2}};
    for (const auto& [request, bestStage, itemId, count] : cases) {
        const ItemPtr present = PresentBallWindowTask::choiceItem(request, bestStage);
        EXPECT_EQ(std::pair(present->itemInfoId(), present->num), std::pair(itemId, count))
            << request << " at " << bestStage;
    }
}

TEST_F(PopupsTest, APresentIsGivenOnlyForAWatchedVideo) {
    record().addClearStageCount(1);
    const Future<bool> given = open<PresentBallWindowTask>();
    shot("present");
    phone().tap("ゲットする");
    EXPECT_TRUE(comesUp("動画広告の取得に失敗しました"));
    // The failed video gives nothing and leaves the popup open for a second try, which then brings
    // three balls and uses up the video for balls.
    EXPECT_EQ(record().getItemNum(6), 0);
    letVideosBeWatched();
    phone().tap("ゲットする");
    EXPECT_TRUE(finish(given));
    EXPECT_EQ(record().getItemNum(6), 3);
    EXPECT_TRUE(phone().shows("風の玉 3個をゲット！"));
    EXPECT_FALSE($userData().isVideoAvailable(VideoRewardInterval::TYPE_BALL));
}

TEST_F(PopupsTest, TheLastStarChosenIsTheScore) {
    const Future<int> score = RateWindows::askScore();
    phone().tap("送信する");
    EXPECT_TRUE(phone().shows("点数を選んでください"));
    const auto stars = find<FirstRateWindow>()->starButtons;
    // The fourth star first and then the second. The later tap wins even though it is lower, so
    // the fourth goes grey again and the score is 2, the index plus one.
    tap(stars[3]);
    tap(stars[1]);
    EXPECT_EQ(std::pair(stars[1]->mBackground()->color(), stars[3]->mBackground()->color()),
              std::pair(0xFFFFFFu, 0x666666u));
    shot("rate-stars");
    phone().tap("送信する");
    EXPECT_EQ(finish(score), 2);

    VelquinSetting::current().feedbackUrl = "https://game.example/voice";
    const Future<> thanked = RateWindows::askForFeedback();
    phone().wait(1.5);
    shot("rate-thanks");
    phone().tap("意見・要望を送る");
    finish(thanked);
    EXPECT_EQ(Desktop::current().openedUrls(), std::vector<std::string>{"https://game.example/voice"});
}

}  // namespace game
