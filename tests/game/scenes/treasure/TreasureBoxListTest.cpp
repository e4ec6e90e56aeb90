#include "game/model/treasure/TreasureBox.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/treasure/TreasureTile.h"
#include "orvel/time/DateSource.h"
#include "support/screens/GameScreenTest.h"

namespace game {
namespace {

class TreasureBoxListTest : public GameScreenTest {
protected:
    TreasureBoxListTest() : GameScreenTest({.realMaster = true}) {}

    static void addWorkedBox(Millis unlockTime) {
        constexpr int WOODEN_BOX = 5000;
        record().memberWorkingTreasureBoxes.push_back(
            std::make_shared<TreasureBox>(TreasureBox{.itemInfoId = WOODEN_BOX, .unlockTime = unlockTime}));
    }

    /// The text's box, from the corner of its tile.
    static Rectangle boxOf(std::string_view text) {
        for (const TextField* field : findAll<TextField>())
            if (field->text().starts_with(text)) return field->bounds();
        throw Error(fmt::format("No text {}", text));
    }
};

TEST_F(TreasureBoxListTest, TheTimeLineOfABoxFillsTheLowerRowAsItsStateAsks) {
    addWorkedBox(0);
    addWorkedBox(DateSource::currentDate() + 90 * 60'000);
    finish($o()->container()->pushScene(Scenes::treasureBoxList()));
    shot("treasure-box-list");
    const Rectangle openable = boxOf("開けられます");
    EXPECT_EQ((std::array{openable.x, openable.width}), (std::array{TreasureTile::TEXT_X + 13 - 12, 110.0}));
    EXPECT_EQ(boxOf("あと").width, 90);
}

}  // namespace
}  // namespace game
