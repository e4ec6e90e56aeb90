/*
 * Builds pages through HintBuilder and checks the exact coordinates at which their parts end up. A
 * helper turns the builder into content on the top layer, and the tests then look up figures, text
 * fields and captions by type.
 */
#include "game/hint/layout/HintBuilder.h"
#include "game/model/job/JobHolder.h"
#include "game/view/ui/Headers.h"
#include "support/screens/GameScreenTest.h"

namespace game {
namespace {

class HintLayoutTest : public GameScreenTest {
protected:
    static Ref<HintContent> show(HintBuilder& page) {
        // The page must still be pending right after toContent; finish then waits for the content
        // it yields.
        const HintPage built = page.toContent();
        EXPECT_FALSE(built.isCompleted());
        return $o()->topLayer()->addChild(finish(built));
    }
};

TEST_F(HintLayoutTest, LinesFollowOffsetsGapsAndAlignment) {
    HintBuilder page;
    page.job(JobHolder::SENSHI, 24).text("あ", HintBuilder::WHITE, 12, 0, 6).breakLine().breakLine().spaceY(10);
    page.jobLarge(JobHolder::SENSHI);
    page.right().job(JobHolder::SENSHI, 10, 0, 0).spaceX(5).job(JobHolder::SENSHI, 10, 0, 0).setGapH(2);
    page.caption("見出し");
    const Ref<HintContent> content = show(page);

    const std::vector<Image*> figures = findAll<Image>();
    ASSERT_EQ(figures.size(), 4);
    const TextField* first = findAll<TextField>().front();
    EXPECT_EQ(Point(figures[0]->x(), figures[0]->y()), Point(11, 15));
    EXPECT_EQ(Point(first->x(), first->y()), Point(35, 18));
    EXPECT_EQ(Point(figures[1]->x(), figures[1]->y()), Point(114, 12 + 24 + 4 + 10 + 3));
    // The row is 29 wide, 10 + 2 + 5 + 2 + 10, so setGapH also reaches elements added before it,
    // and the space has a gap on both sides.
    EXPECT_EQ(figures[2]->x(), 300 - 15 - 29);
    EXPECT_EQ(figures[3]->x(), 300 - 15 - 10);
    EXPECT_EQ(find<HintCaption>()->x(), 0);
    EXPECT_EQ(find<HintCaption>()->y(), figures[3]->y() + 10 + 4);
}

TEST_F(HintLayoutTest, WhatIsMissingIsLeftOutAndThePageStillOpens) {
    HintBuilder page;
    page.right().enemyByName("いない敵").helpPicture("no_such_picture").helpPicture("mission");
    const Ref<HintContent> content = show(page);

    ASSERT_EQ(findAll<Image>().size(), 1);
    EXPECT_EQ(find<Image>()->width(), 275);
    EXPECT_EQ(find<Image>()->x(), 300 - 15 - 275);
    // Exactly one defect is expected, the picture's. Taking it out of the list keeps it from
    // failing the test afterwards.
    EXPECT_THAT(std::exchange(defects, {}), testing::ElementsAre(testing::HasSubstr("no_such_picture")));
}

}  // namespace
}  // namespace game
