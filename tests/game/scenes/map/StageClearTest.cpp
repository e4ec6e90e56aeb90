/*
 * Clears a small stage through the map's start-up script and checks that its gold is paid and the
 * world map reached, even when the follow-up or the clips fail. The fixture starts the run before
 * play(), and confirmResult() then waits for the result and closes it.
 */
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "platform/io/Files.h"
#include "support/screens/ScriptTest.h"

namespace game {
namespace {

/// In a stage whose first clear is followed by the script of the map's event 3.
class StageClearTest : public ScriptTest {
protected:
    StageClearTest() {
        forest.id = 4;
        forest.name = "ためしの森";
        $userData().startStage(&forest);
        // startStage() creates the state that takes the gold, so it has to come first.
        record().currentStageState->gold = 345;
        sketched->startupScript = makeScript(cmd::StageClear{});
    }

    static void confirmResult() {
        ASSERT_TRUE(phone().waitUntil([] { return phone().shows("ためしの森 をクリア！"); }, 10));
        phone().wait(1);
        phone().tap("OK");
    }

    // Built after the base class, whose sketch supplies the file name, and before the
    // constructor's body uses it.
    Stage forest{{.event = sketched->fileName}};
};

TEST_F(StageClearTest, AFollowUpThatSavesAndThenFailsLeavesNoRunToPayAgain) {
    // The wait between the flag and the error is the gap in which the test saves.
    addEvent(3, {1, 1}, BootCondition::TALK, makeScript(cmd::GFlagOn{601}, cmd::Wait{1}, cmd::Generic{"occur_error"}));
    play();
    confirmResult();
    ASSERT_TRUE(phone().waitUntil([] { return record().gflags.get(601); }, 5));
    $userData().save();
    ASSERT_TRUE(phone().waitUntil([this] { return !defects.empty(); }, 5));
    EXPECT_THAT(std::exchange(defects, {}), testing::ElementsAre(testing::HasSubstr("test error!")));

    // The world map saves too, so the file is read while the map is still fading out.
    phone().wait(0.1);
    ASSERT_FALSE(scene().isWorldMap());
    $userData().load();
    EXPECT_FALSE(record().currentStageState);
    EXPECT_EQ(record().money(), 345);
    phone().wait(3);
    EXPECT_TRUE(scene().isWorldMap());
}

TEST_F(StageClearTest, TheShowGoesOnWithoutItsClips) {
    single<Disk>().fails = [](auto, const FilePath& path) { return path.filename() == "stage_clear_batch.zip"; };
    play();
    phone().wait(1);
    EXPECT_THAT(std::exchange(defects, {}), testing::ElementsAre(testing::HasSubstr("stage_clear_batch")));
    // This OK closes the notice about the clips. The result has an OK of its own.
    phone().tap("OK");
    confirmResult();
    phone().wait(5);
    EXPECT_TRUE(scene().isWorldMap());
    EXPECT_EQ(record().money(), 345);
}

}  // namespace
}  // namespace game
