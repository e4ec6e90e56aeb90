/*
 * Bakes small atlases from made-up pictures to check how a frame finds its picture, and how a
 * missing one is reported.
 */
#include "bake/atlas/AtlasStep.h"

#include <gmock/gmock.h>

#include "bake/BakeFixture.h"

namespace bake {
namespace {

class AtlasStepTest : public BakeFixture {
protected:
    // coin1 is drawn in both folders, 1 wide and 2 wide, so the width in the XML tells which was
    // taken.
    AtlasStepTest() {
        put("art/palette.txt", "r ff0000");
        put("art/atlases/menu/own.px", "coin1 1x1\nr");
        put("art/atlases/shared/all.px", "coin1 2x1\nrr\nmist 3x1\nrrr");
    }

    static void bakeFirstAtlas(JobContext& job) { planAtlases(job).front().run(job); }
};

TEST_F(AtlasStepTest, AnAtlasPrefersItsOwnPictureToTheSharedOne) {
    // A frame's name ends in four digits that the picture's lacks: coin10000 is drawn by coin1.
    put("art/atlases/atlases.def", "ATLAS(Atlas_menu, COMMON)\nFRAME(coin10000)\nFRAME(mist)\nEND_ATLAS");
    const std::string xml = runJob(bakeFirstAtlas).at({false, "img/menu.xml"});
    EXPECT_THAT(xml, testing::ContainsRegex(R"(name="coin10000"[^>]* width="1")"));
    EXPECT_THAT(xml, testing::ContainsRegex(R"(name="mist"[^>]* width="3")"));
}

TEST_F(AtlasStepTest, AFrameThatNobodyDrewFailsAtItsLine) {
    put("art/atlases/atlases.def", "ATLAS(Atlas_menu, COMMON)\nFRAME(mist)\nFRAME(gem0000)\nEND_ATLAS");
    EXPECT_EQ(errorOf(bakeFirstAtlas), "content/art/atlases/atlases.def:3: there is no picture \"gem\"");
}

}  // namespace
}  // namespace bake
