/*
 * Opens the treasure box list and the screen of a single box over the real master data, and checks
 * their texts, positions and handling of bad input. Each test first plants boxes in the record,
 * either waiting or being worked on, and then pushes the list scene, which shows them as tiles.
 * Positions are compared in a tile's own units of a screen 320 wide. The parameterized fixture
 * goes further and finds the pixels that each text really covers, by drawing the screen with and
 * without it.
 */
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/model/treasure/TreasureBox.h"
#include "game/model/treasure/TreasureBoxItem.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/treasure/TreasureBoxScene.h"
#include "game/scenes/treasure/TreasureTile.h"
#include "game/view/ui/ScrollList.h"
#include "orvel/time/DateSource.h"
#include "support/screens/DamagedInstall.h"
#include "support/screens/GameScreenTest.h"

namespace game {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TreasureBoxListTest : public GameScreenTest {
protected:
    // The screen size is a parameter so that the derived fixture can run the same setup at each
    // height.
    explicit TreasureBoxListTest(PixelSize screen = TALL_SCREEN)
        : GameScreenTest({.screen = screen, .realMaster = true}) {}

    static constexpr int WOODEN_BOX = 5000;
    /// The longest name.
    static constexpr int PLATINUM_BOX = 5003;

    // The unlock time is an absolute date in milliseconds. Zero lies in the past and gives a box
    // ready to open; a later date gives one still being worked on.
    static void addWorkedBox(Millis unlockTime, int box = WOODEN_BOX) {
        record().memberWorkingTreasureBoxes.push_back(
            std::make_shared<TreasureBox>(TreasureBox{.itemInfoId = box, .unlockTime = unlockTime}));
    }

    // Matches by prefix, since a text such as "あと" goes on with the remaining time. The first
    // match wins, and a missing text throws, so the reference returned is always bound to a field.
    static const TextField& fieldOf(std::string_view text) {
        for (const TextField* field : findAll<TextField>())
            if (field->text().starts_with(text)) return *field;
        throw Error(fmt::format("No text {}", text));
    }

    /// The text's box, from the corner of its tile.
    static Rectangle boxOf(std::string_view text) { return fieldOf(text).bounds(); }
};

TEST_F(TreasureBoxListTest, TheTimeLineOfABoxFillsTheLowerRowAsItsStateAsks) {
    addWorkedBox(0);
    // 90 * 60'000 is 5,400,000 ms, an hour and a half from now.
    addWorkedBox(DateSource::currentDate() + 90 * 60'000, PLATINUM_BOX);
    finish($o()->container()->pushScene(Scenes::treasureBoxList()));
    shot("treasure-box-list");
    const Rectangle openable = boxOf("開けられます");
    EXPECT_EQ((std::array{openable.x, openable.width}), (std::array{TreasureTile::TEXT_X + 13 - 12, 110.0}));
    EXPECT_EQ(boxOf("あと").width, 90);
    // On the name's row, in a field of 80 that ends at the tile's right edge, between the longest name and the
    // frame's line.
    const TextField& working = fieldOf("開けています");
    // The tile shows its working state in the field tfHitogataNum, so moving or resizing that
    // field moves this text too.
    EXPECT_EQ(findAll<TreasureTile>().back()->tfHitogataNum.get(), &working);
    EXPECT_EQ((std::array{working.x(), working.y(), working.width(), working.fontSize()}),
              (std::array{TreasureTile::WIDTH - 80, 5.0, 80.0, 9.0}));
    // The text's bounds are relative to its field. Adding the field's position puts them in the
    // tile's units, where they can be compared with the name's bounds and with WIDTH.
    const Rectangle text = working.textBounds().translated(working.position());
    EXPECT_GE(text.x, findAll<TreasureTile>().back()->tfName->bounds().right());
    EXPECT_LE(text.right(), TreasureTile::WIDTH - 2) << "clear of the dark face's frame line";
    // The list scrolls on to a square of 50 from 20 below its last tile.
    EXPECT_EQ(find<ScrollList>()->nextY, findAll<TreasureTile>().back()->y() + 70);
}

TEST_F(TreasureBoxListTest, ABoxsScreenTellsItsTimeAndTheThievesItNeeds) {
    record().treasureBoxItems.push_back(std::make_shared<TreasureBoxItem>(WOODEN_BOX, 1));
    finish($o()->container()->pushScene(Scenes::treasureBoxList()));
    phone().tap("木の宝箱");
    phone().wait(1);
    shot("treasure-box");
    const ItemInfoTreasureBox& info = *record().treasureBoxItems.front()->info();
    const TextField* time = nullptr;
    const TextField* count = nullptr;
    // Compares the whole text, so a trailing blank would leave the pointer null and fail the
    // assertion below.
    for (const TextField* field : findAll<TextField>())
        if (field->text() == DisplayStringUtil::time(info.openMin)) time = field;
    ASSERT_TRUE(time) << "the time stands alone, with no blank after it";
    // The number alone could occur elsewhere on the screen, so only a field with the same parent
    // as the time counts.
    for (const TextField* field : findAll<TextField>())
        if (field->parent() == time->parent() && field->text() == std::to_string(info.needHitogataNum)) count = field;
    ASSERT_TRUE(count);
    // The count starts 21 units after the time: a time that ends at 100 puts it at 121.
    EXPECT_EQ(count->x(), time->bounds().right() + 9 + 12) << "after the thief, which stands 9 after the time";
}

TEST_F(TreasureBoxListTest, ABoxWhosePictureCannotBeReadIsOpenedWithoutIt) {
    // A named local lives to the end of the test, so the picture stays unreadable through the
    // opening as well; a temporary would be gone after this statement.
    const DamagedInstall install("effect/treasure_box/treasure6.zip", std::nullopt);
    record().treasureBoxItems.push_back(std::make_shared<TreasureBoxItem>(PLATINUM_BOX, 1));
    record().addFreeCrystal(40);
    finish($o()->container()->pushScene(Scenes::treasureBoxList()));
    phone().tap("プラチナ宝箱");
    ASSERT_TRUE(phone().waitUntil([] { return phone().shows("宝箱を開ける"); }, 2));
    // Takes the recorded defects and empties the list in one step. The check at the end of the
    // test then sees only what the opening itself adds.
    EXPECT_THAT(std::exchange(defects, {}), Each(HasSubstr("treasure6.zip")));
    EXPECT_TRUE(phone().waitUntil([] { return phone().shows("effect/treasure_box/treasure6.zip"); }, 1));
    // Closes the notices one after another, however many are queued, since they would cover the
    // buttons needed next.
    while (phone().shows("OK")) {
        phone().tap("OK");
        phone().wait(0.5);
    }
    shot("treasure-box-without-picture");

    phone().tapBeside("すぐに開ける", 90);
    ASSERT_TRUE(phone().waitUntil([] { return phone().shows("ゲット"); }, 5)) << "the opening plays";
    // The bound of 30 ends the loop even if a popup keeps coming back.
    for (int popup = 0; popup < 30 && phone().shows("OK"); ++popup) {
        phone().tap("OK");
        phone().wait(1);
    }
    // Both conditions are needed: the back button is there, and the opened box's name has gone
    // from the screen.
    EXPECT_TRUE(phone().waitUntil([] { return phone().shows("戻る") && !phone().shows("プラチナ宝箱"); }, 5));
    EXPECT_TRUE(record().treasureBoxItems.empty());
    EXPECT_THAT(defects, IsEmpty()) << "the opening asks for nothing that is not there";
}

TEST_F(TreasureBoxListTest, ABoxScreenGivenNoBoxIsRefusedAsItLoadsAndTheListStillAnswers) {
    record().treasureBoxItems.push_back(std::make_shared<TreasureBoxItem>(WOODEN_BOX, 1));
    finish($o()->container()->pushScene(Scenes::treasureBoxList()));
    std::vector<std::string> refusals;
    // The listener has to be in place before the push, because the refusal is announced while the
    // new scene loads.
    $o()->container()->sigChangeFailed.add(&owner,
                                           [&](const Failure& failure) { refusals.push_back(failure.message()); });
    // Wraps a null item, so the scene receives a box value with nothing inside and must refuse it.
    $o()->container()->pushScene<TreasureBoxScene>(nullptr, AnyTreasureBox{TreasureBoxItemPtr{}});
    phone().wait(1);
    // ElementsAre with one matcher also demands that the refusal is announced exactly once.
    EXPECT_THAT(refusals, ElementsAre(HasSubstr("data.treasureに予期しないデータが指定されています")));
    shot("treasure-box-refused");
    phone().tap("木の宝箱");
    EXPECT_TRUE(phone().waitUntil([] { return phone().shows("宝箱を開ける"); }, 2)) << "the list answers a tap";
}

/// A list with a box of each state, drawn at the screen's height.
class TreasureTileInk : public TreasureBoxListTest, public testing::WithParamInterface<PixelSize> {
protected:
    // Fills the record before pushing the list, giving three tiles: one ready to open, one with 30
    // minutes left and one not yet started. The wait lets the screen settle before it is drawn.
    TreasureTileInk() : TreasureBoxListTest(GetParam()) {
        addWorkedBox(0);
        addWorkedBox(DateSource::currentDate() + 30 * 60'000, PLATINUM_BOX);
        record().treasureBoxItems.push_back(std::make_shared<TreasureBoxItem>(WOODEN_BOX, 1));
        finish($o()->container()->pushScene(Scenes::treasureBoxList()));
        phone().wait(0.5);
    }

    /// What a text keeps clear, in units, of the frame's line and of another text beside it.
    static constexpr double MARGIN = 2;

    /// A text of a tile, in the screen's pixels: the columns that its strokes take, found by drawing the screen
    /// without it, and on its middle row the first column to either side where the tile's bare face ends.
    struct Ink {
        std::string text;
        Rectangle box;
        int first = 0;
        int last = 0;
        int faceLeft = 0;
        int faceRight = 0;
    };

    // Draws the screen once complete, then once more without each text in turn; the pixels that
    // differ are that text's strokes. A last drawing with the tile's contents hidden shows how far
    // the plain face reaches on both sides. Visibility is switched back on after each drawing, as
    // the next one depends on it.
    static std::vector<Ink> inksOf(TreasureTile& tile) {
        const Bitmap drawn = Stage::current().drawToBitmap();
        // Pixels per unit: a bitmap 640 wide gives 2.
        const double scale = drawn.width() / 320.0;
        const Rectangle bounds = tile.globalBounds();
        std::vector<Ink> inks;
        for (TextField* field : findAll<TextField>()) {
            if (!field->visible() || !tile.contains(field) || field->text().empty()) continue;
            field->setVisible(false);
            const Bitmap without = Stage::current().drawToBitmap();
            field->setVisible(true);
            // The first column starts at the right end and the last at -1, so the first differing
            // pixel replaces both.
            Ink ink{field->text(), field->globalBounds(), drawn.width(), -1};
            // Rows are limited to the field's box, but columns run over the whole tile, so strokes
            // that spill sideways out of their field are still found.
            for (int y = toInt32(ink.box.y * scale); y < toInt32(ink.box.bottom() * scale); ++y) {
                for (int x = toInt32(bounds.x * scale); x < toInt32(bounds.right() * scale); ++x) {
                    if (drawn.pixel(x, y) == without.pixel(x, y)) continue;
                    ink.first = std::min(ink.first, x);
                    ink.last = std::max(ink.last, x);
                }
            }
            // A last column still at -1 means that hiding the text changed nothing, so there is no
            // ink to measure.
            if (ink.last >= 0) inks.push_back(ink);
        }
        // The face alone: everything on it hidden.
        DisplayObjectContainer& content = *tile.upSprite();
        // Starts at 1 because child 0 is the face itself, which has to stay visible.
        for (int i = 1; i < content.numChildren(); ++i) content.getChildAt(i)->setVisible(false);
        const Bitmap bare = Stage::current().drawToBitmap();
        for (int i = 1; i < content.numChildren(); ++i) content.getChildAt(i)->setVisible(true);
        for (Ink& ink : inks) {
            const int row = toInt32((ink.box.y + ink.box.height / 2) * scale);
            // Compares two columns on the text's middle row and calls them alike while their
            // channel differences add up to less than 40. For example (200, 180, 160) and (190,
            // 170, 150) differ by 30 and belong together, while a line of (60, 40, 30) differs
            // from the first by 410 and ends the face.
            const auto isLike = [&](int x, int other) {
                const Bitmap::Pixel a = Bitmap::Pixel::fromArgb(bare.pixel(x, row));
                const Bitmap::Pixel b = Bitmap::Pixel::fromArgb(bare.pixel(other, row));
                return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) < 40;
            };
            // Walks outward from the text's edge, always comparing with the colour at that edge
            // rather than with the previous column. It stops at the first different column or at
            // the bitmap's width.
            for (ink.faceRight = ink.last + 1; ink.faceRight < bare.width() && isLike(ink.faceRight, ink.last);
                 ++ink.faceRight) {
            }
            // The same walk to the left, which ends at -1 if the face reaches the bitmap's edge.
            for (ink.faceLeft = ink.first - 1; ink.faceLeft >= 0 && isLike(ink.faceLeft, ink.first); --ink.faceLeft) {
            }
        }
        return inks;
    }
};

TEST_P(TreasureTileInk, EveryTextOfATileStandsClearOfTheFrameLineAndOfTheOthers) {
    shot(fmt::format("treasure-box-list-{}", GetParam().height));
    // Converts the margin to pixels: at a width of 640, 2 units become 4 pixels.
    const int margin = toInt32(MARGIN * Stage::current().drawToBitmap().width() / 320.0);
    int texts = 0;
    for (TreasureTile* tile : findAll<TreasureTile>()) {
        const std::vector<Ink> inks = inksOf(*tile);
        for (const Ink& ink : inks) {
            ++texts;
            // Counts the free columns between the two: ink ending at 100 and a face ending at 105
            // leave 101 to 104, so 4.
            EXPECT_GE(ink.faceRight - ink.last - 1, margin) << ink.text << " and the frame's line";
            EXPECT_GE(ink.first - ink.faceLeft - 1, margin) << ink.text << " and the frame's line";
            for (const Ink& other : inks) {
                // Two boxes share a row when each one begins above the other's bottom.
                const bool isOnItsRow = other.box.y < ink.box.bottom() && ink.box.y < other.box.bottom();
                // Looks only to the right, which leaves out the text itself and measures each such
                // pair once, from its left member.
                if (isOnItsRow && other.first > ink.last)
                    EXPECT_GE(other.first - ink.last - 1, margin) << ink.text << " and " << other.text;
            }
        }
    }
    // The count guards the loops: if no tile or text were found, none of the expectations above
    // would run.
    EXPECT_EQ(texts, 8) << "the names, and the lower rows' texts";
}

// The height becomes the test's name suffix, so the two sizes must differ in height for the names
// to stay unique.
INSTANTIATE_TEST_SUITE_P(BothHeights, TreasureTileInk, testing::Values(TALL_SCREEN, SHORT_SCREEN),
                         [](const auto& info) { return std::to_string(info.param.height); });

}  // namespace
}  // namespace game
