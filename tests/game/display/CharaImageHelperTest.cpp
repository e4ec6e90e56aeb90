/*
 * Checks how figures are cut from the shared character sheet: the rectangle of a cell, the
 * pictures of all jobs and their ghosts, and the tint of a row of figures. Rectangles are compared
 * as numbers, while pictures are read back as pixels to find cells that are empty.
 */
#include "game/display/CharaImageHelper.h"

#include "game/model/job/JobHolder.h"
#include "platform/display/texture/Bitmap.h"
#include "support/screens/GameScreenTest.h"

namespace game {
namespace {

class CharaImageHelperTest : public GameScreenTest {
protected:
    // Looks at alpha alone, so a black figure still counts as drawn.
    static bool showsNothing(const TexturePtr& texture) {
        const Bitmap picture = texture->toBitmap();
        return std::ranges::all_of(picture.pixels(), [](Bitmap::Pixel pixel) { return pixel.alpha == 0; });
    }
};

TEST_F(CharaImageHelperTest, CutsCellsAndSharedCells) {
    using Helper = CharaImageHelper;
    // Cells of 12 lie at a pitch of 13 after a margin of 0.5: 26.5 is 2 * 13 + 0.5 and 39.5 is 3 *
    // 13 + 0.5.
    EXPECT_EQ(Helper::createImageRect(1), Rectangle(26.5, 39.5, 12, 12));
    EXPECT_EQ(Helper::createImageRect(19, Direction::LEFT, 6, 5), Rectangle(6.5, 52.5, 12, 2));
    EXPECT_EQ(Helper::createImageRect(Helper::TOWN_IMAGE_INDEX), Rectangle(117.5, 429.5, 12, 12));
    EXPECT_EQ(Helper::createImageRect(Helper::OBAKE_IMAGE_INDEX, Direction::UP, 12, 20),
              Rectangle(65.5, 390.5, 12, 10));
}

TEST_F(CharaImageHelperTest, EveryJobHasAFigureAndEveryGhostIsDrawn) {
    for (const Job* job : JobHolder::DATAS()) {
        EXPECT_FALSE(showsNothing(CharaImageHelper::createTexture(job->imageIndex))) << job->refName;
        // A negative number means that the job has no ghost. Otherwise the whole part is the image
        // and the full number, fraction included, gives the frame offset, so it must not be
        // rounded before that call.
        if (const double ghost = CharaImageHelper::normalToGhostImage(job->imageIndex); ghost >= 0) {
            EXPECT_FALSE(showsNothing(CharaImageHelper::createTexture(static_cast<int>(ghost), Direction::DOWN,
                                                                      CharaImageHelper::frameOffsetOf(ghost))))
                << job->refName;
        }
    }
}

TEST_F(CharaImageHelperTest, LockedJobsRollDarkExceptInTheOpening) {
    // The hero is the locked one here and gets the dark tint; passing false turns the tint off for
    // the same job.
    const auto images = CharaImageHelper::createCharacterImages({JobHolder::SENSHI, JobHolder::HERO});
    EXPECT_EQ(images[0]->color(), 0xFFFFFFu);
    EXPECT_EQ(images[1]->color(), 0x333333u);
    EXPECT_EQ(CharaImageHelper::createCharacterImages({JobHolder::HERO}, false)[0]->color(), 0xFFFFFFu);
}

}  // namespace
}  // namespace game
