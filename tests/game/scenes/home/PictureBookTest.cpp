/*
 * Checks the picture book of jobs, a job's detail page, and the card and text for sharing a
 * creature. Some tests enter a scene and tap through it, others put a single display object on the
 * stage or call a text function directly. Layout is compared as exact positions, and pieces are
 * found by their text, type or place among their siblings, so child order matters. The share tests
 * use the same fixture under a second name.
 */
#include "game/model/job/JobHelper.h"
#include "game/model/job/JobHolder.h"
#include "game/model/job/ZukanHelper.h"
#include "game/scenes/home/show/ResultViews.h"
#include "game/scenes/share/ShareMemberScene.h"
#include "game/scenes/zukan/JobDetailContent.h"
#include "game/scenes/zukan/ZukanScene.h"
#include "game/ui/VelquinUi.h"
#include "platform/display/texture/Bitmap.h"
#include "support/screens/GameScreenTest.h"

namespace game {
namespace {

class PictureBookTest : public GameScreenTest {
protected:
    PictureBookTest() : GameScreenTest({.screen = SHORT_SCREEN, .realMaster = true}) { JobHelper::initialize(); }

    // Jobs are compared by address, so pass the instance that JobHolder hands out. A job without a
    // tile gives null, which callers here do not expect.
    static JobButton* tileOf(const Job* job) {
        for (JobButton* tile : findAll<JobButton>())
            if (tile->job == job) return tile;
        return nullptr;
    }
};

TEST_F(PictureBookTest, ShowsSilhouettesUntilAJobIsGot) {
    for (const Job* job : std::vector<const Job*>{JobHolder::SENSHI, JobHolder::HERO}) record().addJobZukan(job);
    enter<ZukanScene>();
    // The hero has a tile beyond the 17 counted ones, so two recorded jobs still read as "1 / 17".
    EXPECT_EQ(findAll<JobButton>().size(), 17u + 1);
    EXPECT_TRUE(phone().shows("1 / 17"));
    // The colour tints the picture: white leaves it as it is and black makes a silhouette. The
    // hero stays dark grey even when recorded.
    EXPECT_EQ(tileOf(JobHolder::SENSHI)->charaImage->color(), 0xFFFFFFu);
    EXPECT_EQ(tileOf(JobHolder::SOURYO)->charaImage->color(), 0x000000u);
    EXPECT_EQ(tileOf(JobHolder::HERO)->charaImage->color(), 0x333333u);

    // A job not yet got opens no page. Opening the page of one that was got is what clears its NEW
    // mark.
    tap(tileOf(JobHolder::SOURYO));
    EXPECT_EQ(find<JobDetailWindow>(), nullptr);
    tap(tileOf(JobHolder::SENSHI));
    phone().tap("戻る");
    phone().wait(0.5);
    EXPECT_FALSE(ZukanHelper::isNew(JobHolder::SENSHI));
    EXPECT_FALSE(phone().shows("NEW"));

    // Scrolled to the end, tiles out of view hide their pictures, so the first job's goes and the
    // hero's appears.
    find<ScrollList>()->setVerticalScrollPosition(1000);
    EXPECT_FALSE(tileOf(JobHolder::SENSHI)->charaImage->visible());
    EXPECT_TRUE(tileOf(JobHolder::HERO)->charaImage->visible());
    shot("picture-book-end");
}

TEST_F(PictureBookTest, RatesParametersInWords) {
    // The word follows goal divided by reference: 792 / 990 = 0.8 is still high and 130 / 650 =
    // 0.2 is low, while 129 falls just below that into the lowest word. Zero has a word of its
    // own.
    const std::tuple<int, int, const char*> cases[] = {
        {990, 990, "超絶高い"}, {792, 990, "高い"},     {448, 650, "少し高い"}, {299, 650, "普通"},
        {130, 650, "低い"},     {129, 650, "超絶低い"}, {0, 990, "なし"},
    };
    for (const auto& [goal, reference, word] : cases) EXPECT_EQ(JobDetailContent::getParamText(goal, reference), word);
}

TEST_F(PictureBookTest, ASkillRowHasItsNameBoxKindIconAndTouchAreaInPlace) {
    const auto page = $o()->topLayer()->addChild(make<JobDetailContent>(JobHolder::SENSHI));
    constexpr double SECTIONS_TOP = 184;
    const DisplayObjectContainer& texts = *page->textContainer;
    // The search relies on the heading being present and on every child before it being a text
    // field. The first skill's name is the child right after the heading.
    int headingIndex = 0;
    while (as<TextField>(texts.getChildAt(headingIndex))->text() != "おぼえる可能性がある魔法・技") ++headingIndex;
    EXPECT_EQ(texts.getChildAt(headingIndex)->position(), (Point{10.925, SECTIONS_TOP}));
    const DisplayObject* firstName = texts.getChildAt(headingIndex + 1);
    EXPECT_EQ(firstName->bounds(), (Rectangle{35, SECTIONS_TOP + 17, 112, 20}));
    EXPECT_EQ(page->touchContainer->getChildAt(0)->position(), (Point{15, SECTIONS_TOP + 19}));
    std::vector<Point> images;
    for (int index = 0; index < page->imageContainer->numChildren(); ++index)
        images.push_back(page->imageContainer->getChildAt(index)->position());
    // Only the icon's position is asked for, wherever it stands among the page's images.
    EXPECT_THAT(images, testing::Contains(Point{19, SECTIONS_TOP + 21}));
    // Taken off first, so the picture shows only the page opened in the regular way.
    page->removeFromParent();
    VelquinUi::showJobDetail(JobHolder::SENSHI);
    phone().wait(1);
    shot("job-page");
}

TEST_F(PictureBookTest, APageClosedWhileItFadesInLeavesTheSceneVisible) {
    record().addJobZukan(JobHolder::SENSHI);
    const auto scene = enter<ZukanScene>();
    const Future<> page = VelquinUi::showJobDetail(JobHolder::SENSHI);
    // Short enough that the page is still fading in when back is pressed.
    phone().wait(0.15);
    phone().back();
    finish(page);
    // Gives any leftover step of the fade time to act before the scene's visibility is read.
    phone().wait(0.5);
    EXPECT_TRUE(scene->visible());
    EXPECT_FALSE(ZukanHelper::isNew(JobHolder::SENSHI));
}

TEST_F(PictureBookTest, EveryJobsPageFits) {
    for (const Job* job : JobHolder::DATAS()) {
        const auto window = $o()->topLayer()->addChild(make<JobDetailWindow>(job, 480));
        phone().inspectTexts();
        for (const TextField* field : findAll<TextField>())
            EXPECT_THAT(strandedTails(*field), testing::IsEmpty()) << field->text();
        // The lookup covers the whole stage, so each window has to go before the next job's is
        // added.
        window->removeFromParent();
    }
}

using ShareCardTest = PictureBookTest;

TEST_F(ShareCardTest, TheTextTellsWhereTheCreatureCameFrom) {
    const MemberPtr member = Member::create("あいう", JobHolder::SENSHI, 12);
    // The ball decides the text: with ball 0 it tells of a birth from the name, without one it is
    // a plain profile. The third field, set to true, tells of a job change even though a ball is
    // given.
    EXPECT_EQ(ShareMemberScene::createShareText({member, 0}),
              "「あいう」の名前からレベル12の戦士が誕生した！ #命の玉 #ミョルネ勇者");
    EXPECT_EQ(ShareMemberScene::createShareText({member}), "「あいう」 職業:戦士 レベル:12 #ミョルネ勇者");
    EXPECT_EQ(ShareMemberScene::createShareText({member, 0, true}), "あいうが戦士に進化転職した！ #ミョルネ勇者");
}

TEST_F(ShareCardTest, TheCardsPiecesStandWhereTheLayoutPutsThem) {
    const MemberPtr member = Member::create("毛むくじゃらぴるけ", JobHolder::SENSHI, 12);
    member->ballId = 0;
    member->serifu = "よろしく！";
    enter<ShareMemberScene>(ShareMemberData{member, 0});
    shot("share-card");
    auto* card = find<ShareMemberDisplayObject>();
    ASSERT_TRUE(card);
    std::vector<Rectangle> quads;
    for (DisplayObject* child : card->children())
        if (typeid(*child) == typeid(Quad)) quads.push_back(child->bounds());
    EXPECT_EQ(quads, (std::vector{Rectangle{0, 0, 320, 321}})) << "the black background alone";

    const TextField* name = nullptr;
    for (DisplayObject* child : card->children())
        if (const auto* field = as<TextField>(child); field && field->text() == member->displayName) name = field;
    ASSERT_TRUE(name);
    // The ball's icon is the child added just before the name.
    const DisplayObject* ball = card->getChildAt(card->getChildIndex(name) - 1);
    // It starts 16 left of the name and is 14 wide, which leaves a gap of 2.
    EXPECT_EQ(ball->bounds(), (Rectangle{name->x() - 8 - 8, name->y() - 0.5, 14, 14})) << "8 left of the centred name";

    auto* panels = find<ResultWindow>();
    ASSERT_TRUE(panels);
    // Measured against a freshly made window, so the test states only the shift of 2 that the card
    // adds.
    EXPECT_EQ(panels->labelBattlePower->y(), make<ResultWindow>()->labelBattlePower->y() + 2);
    const TextField* power = nullptr;
    for (DisplayObject* child : panels->children())
        if (const auto* field = as<TextField>(child);
            field && field->text() == std::to_string(member->computeBattlePower()))
            power = field;
    ASSERT_TRUE(power);
    EXPECT_EQ(power->bounds(), (Rectangle{64, 19, 190, 60}));
}

TEST_F(ShareCardTest, WritesTheCardOrSaysThatANetworkIsMissing) {
    const MemberPtr member = Member::create("毛むくじゃらぴるけ", JobHolder::HERO, 130);
    member->knowledge = {1, 2, 9999, 3};
    member->ballId = 5;
    // Only one network is present, so the Facebook tap brings a message to dismiss and the Twitter
    // tap writes the card.
    ShareSheet::current().networks = {SocialNetwork::TWITTER};
    enter<ShareMemberScene>(ShareMemberData{member});
    shot("share-networks");
    phone().tap("Facebook");
    phone().tap("OK");
    phone().tap("Twitter");

    const std::filesystem::directory_iterator pictures(ShareSheet::picturesDirectory());
    // Reads the first entry of the folder, so the card must have been written by now.
    const Bitmap card = Bitmap::loadPng(pictures->path());
    EXPECT_EQ(card.rect(), (Rectangle{0, 0, 640, 640}));  // Two pixels to a unit.
}

}  // namespace
}  // namespace game
