#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/model/treasure/TreasureBox.h"
#include "game/model/treasure/TreasureBoxItem.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/treasure/TreasureTile.h"
#include "game/view/ui/ScrollList.h"
#include "orvel/time/DateSource.h"
#include "support/screens/GameScreenTest.h"

namespace game {
namespace {

class TreasureBoxListTest : public GameScreenTest {
protected:
    TreasureBoxListTest() : GameScreenTest({.realMaster = true}) {}

    static constexpr int WOODEN_BOX = 5000;
    /// The longest name.
    static constexpr int PLATINUM_BOX = 5003;

    static void addWorkedBox(Millis unlockTime, int box = WOODEN_BOX) {
        record().memberWorkingTreasureBoxes.push_back(
            std::make_shared<TreasureBox>(TreasureBox{.itemInfoId = box, .unlockTime = unlockTime}));
    }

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
    addWorkedBox(DateSource::currentDate() + 90 * 60'000, PLATINUM_BOX);
    finish($o()->container()->pushScene(Scenes::treasureBoxList()));
    shot("treasure-box-list");
    const Rectangle openable = boxOf("開けられます");
    EXPECT_EQ((std::array{openable.x, openable.width}), (std::array{TreasureTile::TEXT_X + 13 - 12, 110.0}));
    EXPECT_EQ(boxOf("あと").width, 90);
    // On the name's row, in a field of 80 that ends at the tile's right edge, between the longest name and the
    // frame's line.
    const TextField& working = fieldOf("開けています");
    EXPECT_EQ(findAll<TreasureTile>().back()->tfHitogataNum.get(), &working);
    EXPECT_EQ((std::array{working.x(), working.y(), working.width(), working.fontSize()}),
              (std::array{TreasureTile::WIDTH - 80, 5.0, 80.0, 9.0}));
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
    for (const TextField* field : findAll<TextField>())
        if (field->text() == DisplayStringUtil::time(info.openMin)) time = field;
    ASSERT_TRUE(time) << "the time stands alone, with no blank after it";
    for (const TextField* field : findAll<TextField>())
        if (field->parent() == time->parent() && field->text() == std::to_string(info.needHitogataNum)) count = field;
    ASSERT_TRUE(count);
    EXPECT_EQ(count->x(), time->bounds().right() + 9 + 12) << "after the thief, which stands 9 after the time";
}

}  // namespace
}  // namespace game
