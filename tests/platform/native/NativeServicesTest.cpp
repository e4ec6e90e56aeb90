/*
 * Checks how a phone's native services behave on a desktop: dialogs, web view, browser,
 * notifications, sharing, achievements and rating. The tests act through phone(), which taps,
 * waits and tells what the screen shows, and read effects outside the game from
 * Desktop::current(), which records them. Where something has to be remembered, a second object of
 * the same class plays a later run and finds what the first one stored.
 */
#include "platform/core/Log.h"
#include "platform/display/Quad.h"
#include "platform/host/UserInput.h"
#include "platform/native/AchievementBoard.h"
#include "platform/native/Desktop.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/NativeDialogs.h"
#include "platform/native/RatingPrompt.h"
#include "platform/native/ShareSheet.h"
#include "platform/native/StageWebView.h"
#include "support/ScreenTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

class NativeServicesTest : public ScreenTest {
protected:
    NativeServicesTest() : ScreenTest({.device = DeviceKind::IOS, .screen = {640, 960}}) {
        Stage::current().setColor(0x2B2D5E);
    }
};

TEST_F(NativeServicesTest, DialogsTakeTurnsAndKeepTouchesFromTheGame) {
    std::vector<int> answers;
    const auto note = [&](int answer) { answers.push_back(answer); };
    NativeDialogs& dialogs = NativeDialogs::current();
    dialogs.show(&owner,
                 {"バックアップ復元", "データが破損しています。バックアップから読み込みますか？", {"はい", "いいえ"}},
                 note);
    dialogs.show(&owner, {"", "玉がたりません"}, note);
    // The quad covers the whole stage, so a touch that gets past the dialog, such as the tap in
    // the corner below, fails the test.
    Stage::current().addChild(make<Quad>(320, 480, 0x3A7D4B))->signals().touch.add([] { ADD_FAILURE(); });

    phone().wait(0.2);
    phone().tap({5, 5});
    shot("dialog");
    EXPECT_FALSE(phone().shows("玉がたりません"));
    phone().tap("いいえ");
    EXPECT_TRUE(phone().shows("玉がたりません"));
    phone().back();
    // Answers count the buttons from 0, so "いいえ" is 1. The back key closes a dialog without
    // choosing a button and gives DISMISSED.
    EXPECT_THAT(answers, ElementsAre(1, NativeDialogs::DISMISSED));
    EXPECT_EQ(dialogs.shown(), nullptr);
}

TEST_F(NativeServicesTest, TheWebViewShowsALocalPageAndSaysWhenItCannot) {
    // An "app:/" address is read from the install directory, which is pointed at a place where the
    // test can write its pages.
    single<Disk>().installDirectory = Files::storageDirectory();
    // The page gathers awkward markup: a title and a style that aren't part of the text, a comment
    // with a ">" inside, an entity, and list items without end tags. A line break between Japanese
    // characters has to vanish, while one between Latin words becomes a blank.
    std::string page =
        "<title>規約</title><style>p{}</style><h1>利用規約</h1><!-- a > b --><p>このゲームは\n  無料です。"
        "<br>Q&amp;A  is\nhere</p><ul><li>ひとつ<li>ふたつ</ul>";
    for (int article = 1; article <= 12; ++article)
        page += fmt::format("<h2>第{}条</h2><p>仲良く遊びましょう。", article);
    Files::writeText(Files::installed("terms.html"), page);
    const auto view = make<StageWebView>();
    std::string events;
    view->sigComplete.add(&owner, [&] { events += "complete "; });
    view->sigError.add(&owner, [&] { events += "error "; });
    view->setViewPort({0, 50, 640, 840});
    view->attach();

    view->loadURL("app:/terms.html");
    frame();
    shot("web-view");
    EXPECT_EQ(view->title(), "規約");
    EXPECT_EQ(ScreenText::all().at(1).text, "このゲームは無料です。\nQ&A is here");
    EXPECT_TRUE(phone().shows("・ふたつ"));
    EXPECT_FALSE(phone().shows("第12条"));
    // Twelve articles make the page taller than the view, so the last one shows only after
    // scrolling.
    UserInput::wheel({160, 240}, 50);
    phone().wait(1);
    EXPECT_TRUE(phone().shows("第12条"));

    view->loadURL("app:/missing.html");
    frame();
    EXPECT_TRUE(phone().shows("表示できません"));
    EXPECT_TRUE(phone().shows("missing.html を読み込めませんでした。"));
    // Going back loads the first page again, which accounts for the second "complete".
    view->historyBack();
    frame();
    EXPECT_TRUE(phone().shows("利用規約"));
    EXPECT_EQ(events, "complete error complete ");

    // A page of the install that is no text, or has no word left to show, as a damaged file would be, is named in
    // place of the page.
    const std::string markupAlone = "<html><body>\n</body></html>";
    // In turn: zero bytes, a paragraph whose three-byte UTF-8 character lacks its last byte, an
    // empty file, and tags around nothing but white space. Each adds one "error" to the events.
    for (const Bytes& damaged :
         {Bytes(64, 0), Bytes{'<', 'p', '>', 0xE5, 0x88}, Bytes{}, Bytes(markupAlone.begin(), markupAlone.end())}) {
        Files::write(Files::installed("terms.html"), damaged);
        // The step back left the view at terms.html, so this reads the file just damaged.
        view->reload();
        frame();
        EXPECT_TRUE(phone().shows("terms.html を読み込めませんでした。"));
    }
    EXPECT_EQ(events, "complete error complete error error error error ");
}

TEST_F(NativeServicesTest, OnlyWebAddressesReachTheBrowser) {
    const LogCapture quiet;
    for (const char* url :
         {"file:///etc/passwd", "--help", "javascript:x", "https://a.invalid/ x", "https://a.invalid/?q"}) {
        // Other schemes, a word that looks like a command-line option and an address with a blank
        // in it are dropped; only the last one is opened.
        Desktop::current().openUrl(url);
    }
    EXPECT_THAT(Desktop::current().openedUrls(), ElementsAre("https://a.invalid/?q"));
}

TEST_F(NativeServicesTest, NotificationsOutliveTheRunAndShowOnceWhenDue) {
    {
        // This object is gone at the end of the block, so whatever shows later must come from what
        // it stored. Scheduling number 1 twice keeps the second notice only.
        LocalNotifications earlierRun;
        earlierRun.schedule({.id = 1, .delay = 60, .body = "replaced"});
        earlierRun.schedule({.id = 1, .delay = 600, .alert = "宝箱が開きます", .title = "勇者"});
        earlierRun.schedule({.id = 2, .delay = 300, .body = "cancelled"});
        earlierRun.schedule({.id = 3, .delay = 5, .body = "missed"});
        earlierRun.cancel(2);
    }
    // Number 3 falls due after 5 seconds, while no run is there to show it, and isn't shown late.
    // The clock then stands at 10 + 589 = 599, one second before number 1 is due, and the three
    // seconds after that bring it up.
    runtime().clock().skip(10);
    LocalNotifications::current();
    runtime().clock().skip(589);
    frame();
    EXPECT_THAT(Desktop::current().shownNotifications(), testing::IsEmpty());
    advance(3);
    EXPECT_THAT(Desktop::current().shownNotifications(), ElementsAre(Desktop::Notice{"勇者", "宝箱が開きます"}));
}

TEST_F(NativeServicesTest, SharingSavesEachPictureCopiesTheTextAndSaysWhere) {
    ShareSheet::current().share("最初", asBytes("one"));
    phone().tap("OK");
    ShareSheet::current().share("勇者が誕生した！", asBytes("two"));
    phone().wait(0.2);
    shot("share");

    const auto pictures = Files::list(ShareSheet::picturesDirectory());
    ASSERT_EQ(pictures.size(), 2u);
    // The second picture must not overwrite the first, and its name has to sort after it.
    EXPECT_EQ(Files::readText(pictures[1]), "two");
    EXPECT_TRUE(phone().shows(pictures[1].string()));
    EXPECT_EQ(Desktop::current().clipboardText(), "勇者が誕生した！");
}

TEST_F(NativeServicesTest, AchievementsNeedASignInAndAreRemembered) {
    std::vector<bool> answers;
    const auto note = [&](bool succeeded) { answers.push_back(succeeded); };
    AchievementBoard& board = AchievementBoard::current();
    board.entries = {{"job10", "10種のジョブを発見", 10}, {"area1", "エリア1をクリア", 10}};
    board.showsBanners = true;
    // Reported before the sign-in, this one is refused and gives the only false. The sign-in and
    // the two later reports succeed, but answers arrive with a later frame, so none is there yet
    // when the list is first looked at.
    board.report(&owner, "area1", 100, note);
    board.signIn(&owner, note);
    board.report(&owner, "job10", 100, note);
    // A lower value must not take progress back: the later run still finds 100.
    board.report(&owner, "job10", 40, note);
    EXPECT_THAT(answers, testing::IsEmpty());
    board.show();
    phone().wait(1);
    shot("achievements");
    EXPECT_THAT(answers, ElementsAre(false, true, true, true));
    EXPECT_TRUE(phone().shows("実績解除：10種のジョブを発見"));
    EXPECT_TRUE(phone().shows("実績 1 / 2"));

    AchievementBoard laterRun;
    std::optional<AchievementBoard::Progress> loaded;
    laterRun.signIn(&owner, {});
    laterRun.loadProgress(&owner, [&](const auto& progress) { loaded = progress; });
    frame();
    // "area1" is absent, since its report was refused.
    EXPECT_EQ(loaded, (AchievementBoard::Progress{{"job10", 100}}));
}

TEST_F(NativeServicesTest, TheRatingPromptAsksUntilItHasStars) {
    EXPECT_TRUE(RatingPrompt::current().requestReview());
    // Putting the prompt off stores no stars, so the next request asks again.
    phone().tap("今はしない");
    RatingPrompt::current().requestReview();
    phone().wait(0.2);
    shot("rating");
    phone().tap("★★★★☆");

    RatingPrompt laterRun;
    EXPECT_EQ(laterRun.stars(), 4);
    // With stars stored, the request still answers true but opens no dialog, so its result doesn't
    // tell whether the player was asked.
    EXPECT_TRUE(laterRun.requestReview());
    EXPECT_EQ(NativeDialogs::current().shown(), nullptr);
}

}  // namespace
}  // namespace platform
