/*
 * Draws creature figures from a table of layers and checks single pixels of the finished sheet,
 * with a helper that cuts out one frame. The fixture puts a palette and a few parts with so few
 * dots that each pixel tells which layer, view and step it came from. The last test draws the real
 * creature sheet and compares the figures of the game's jobs with each other.
 */
#include "bake/figures/FigureSheet.h"

#include "bake/BakeFixture.h"
#include "game/model/event/Direction.h"
#include "game/model/job/JobHolder.h"
#include "support/rules/SourceJobs.h"

namespace bake {
namespace {

namespace Direction = game::Direction;

constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t BLUE = 0xFF0000FF;

/// A frame of the creature sheet, cut as the game cuts it.
Bitmap frameOf(const Bitmap& sheet, int cell, int direction, int step) {
    // A row of the sheet has 19 cells of 52 by 104 pixels: two steps side by side, four directions
    // below each other. Each frame of 24 by 24 has a border of one pixel. Cell 20 is the second
    // cell of the second row, so its first frame starts at 53, 105.
    return sheet.cropped({cell % 19 * 52 + step * 26 + 1.0, cell / 19 * 104 + direction * 26 + 1.0, 24, 24});
}

bool isBlank(const Bitmap& picture) {
    return picture == Bitmap(picture.width(), picture.height());
}

class FigureSheetTest : public BakeFixture {
protected:
    FigureSheetTest() {
        put("art/palette.txt", "r ff0000\ng 00ff00\nb 0000ff\n");
        // The hair holds three views of 12 by 2 dots side by side, for the front, the side and the
        // back, told apart by their colours.
        put("art/creatures/parts.px",
            "hair.dots 36x2\n"
            "r........... g........... b...........\n"
            "r........... g........... b...........\n\n"
            "hat.dot 12x1\n.....g......\n\n"
            "hold.dot 1x1\nb\n");
    }

    Bitmap bake(std::string_view table) const {
        put("art/creatures/sheet.txt", table);
        Bitmap image;
        runJob([&](JobContext& job) {
            const FigureSheet sheet = FigureSheet::creatures(job);
            image = sheet.draw(sheet.drawFigures());
        });
        return image;
    }
};

TEST_F(FigureSheetTest, LayersTurnAndStepInTheirCell) {
    const Bitmap sheet = bake("20 walker dip hair.dots hat.dot hold.dot/b>r");
    const auto drawn = [&](int direction, int step, int x, int y) {
        // A dot of a part covers 2 by 2 pixels of the frame, so positions here are counted in dots
        // from 0 to 11.
        return frameOf(sheet, 20, direction, step).pixel(2 * x, 2 * y);
    };

    EXPECT_EQ(drawn(Direction::DOWN, 0, 0, 1), RED);
    EXPECT_EQ(drawn(Direction::RIGHT, 0, 0, 1), GREEN);
    // The side view is drawn facing right; facing left it is mirrored, which moves its dot from
    // column 0 to 11.
    EXPECT_EQ(drawn(Direction::LEFT, 0, 11, 1), GREEN);
    EXPECT_EQ(drawn(Direction::UP, 0, 0, 1), BLUE);
    EXPECT_EQ(drawn(Direction::DOWN, 0, 0, 0), 0u) << "the hat takes the place of the hair's first row";
    EXPECT_EQ(drawn(Direction::DOWN, 1, 0, 2), RED) << "the head sinks in the second step";
    EXPECT_EQ(drawn(Direction::DOWN, 1, 11, 10), RED) << "what is at the feet stays";
    EXPECT_EQ(drawn(Direction::UP, 0, 0, 10), RED) << "from behind, the hand is on the other side";
}

TEST_F(FigureSheetTest, FiguresShareACellButNotAFrame) {
    // A cell may be shared by direction and by step: "UP" takes both steps of one direction, and
    // "DOWN2" the second step alone, which leaves the first blank.
    const Bitmap sheet = bake("3:UP one still hair.dots\n3:DOWN2 other still hair.dots/r>g");
    EXPECT_EQ(frameOf(sheet, 3, Direction::UP, 1).pixel(0, 0), RED);
    EXPECT_EQ(frameOf(sheet, 3, Direction::DOWN, 1).pixel(0, 0), GREEN);
    EXPECT_TRUE(isBlank(frameOf(sheet, 3, Direction::DOWN, 0)));

    // "3:2" asks for the second step in every direction, and "one" already has it for UP. The
    // clash is found while the table is read, before anything is drawn.
    put("art/creatures/sheet.txt", "3:UP one still hair.dots\n3:2 other still hair.dots");
    EXPECT_TRUE(errorOf([](JobContext& job) {
                    FigureSheet::creatures(job);
                }).starts_with("content/art/creatures/sheet.txt:2: \"one\" at line 1"));
}

TEST(CreatureSheet, EveryJobWalksInAFigureOfItsOwn) {
    Runtime runtime;
    game::useSourceJobs();
    ContentTree content("content");
    Sources sources(content);
    const FigureSheet creatures = FigureSheet::creatures(sources);
    const Bitmap sheet = creatures.draw(creatures.drawFigures());

    constexpr int FIRST_INDEX_WITHOUT_A_CELL = 10000;
    std::map<int, Bitmap> portraits;
    for (const game::Job* job : game::JobHolder::DATAS()) {
        const int cell = job->imageIndex;
        if (cell >= FIRST_INDEX_WITHOUT_A_CELL) continue;
        SCOPED_TRACE(job->refName);
        for (const int direction : Direction::ALL) {
            // Two equal steps would make the figure glide instead of walk.
            EXPECT_FALSE(frameOf(sheet, cell, direction, 0) == frameOf(sheet, cell, direction, 1));
        }
        const Bitmap portrait = frameOf(sheet, cell, Direction::DOWN, 0);
        for (const auto& [otherCell, other] : portraits) {
            // Jobs may share a cell, and then look the same by right. The portraits of two
            // different cells must differ.
            EXPECT_TRUE(otherCell == cell || other != portrait) << "looks like cell " << otherCell;
        }
        portraits[cell] = portrait;
    }
}

}  // namespace
}  // namespace bake
