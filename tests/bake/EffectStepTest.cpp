/*
 * Bakes small effect scripts and plays the result back, so that the tests measure what the game
 * would show and not the script's own words. The fixture puts a palette and two pictures, a case
 * adds its script as effect/test.anim, and the first planned effect job turns that into a zip. The
 * zip is loaded into a clip that is stepped frame by frame, or the job's error text is compared.
 * The last test needs no fixture: it holds the real effect source against the effects that the
 * game knows.
 */
#include "bake/effect/EffectStep.h"

#include <gmock/gmock.h>

#include "bake/BakeFixture.h"
#include "bake/effect/AnimSource.h"
#include "game/model/effect/EffectHolder.h"
#include "platform/anim/AnimBundle.h"
#include "platform/anim/AnimClip.h"
#include "platform/core/Runtime.h"

namespace bake {
namespace {

class EffectStepTest : public BakeFixture {
protected:
    EffectStepTest() {
        put("art/palette.txt", "r ff0000");
        put("effect/art.px", "dot 1x1\nr\nbar 3x1\nrrr");
    }

    static void bakeFirstBundle(JobContext& job) { planEffects(job).front().run(job); }

    /// Bakes the source and gives its timeline "main" as the game plays it.
    Ref<AnimClip> clipOf(const std::string& source) {
        _runtime.reset();  // The job makes one of its own.
        put("effect/test.anim", "use art.px\n" + source);
        const std::string zip = runJob(bakeFirstBundle).at({false, "effect/test.zip"});
        // Made again only once the job is over, and left standing on return, because the test
        // still plays the clip. The next call takes it away, so a clip must not be kept across two
        // calls.
        _runtime.emplace();
        return make<AnimClip>(AnimBundle::fromZip(asBytes(zip), "test.zip")->getTimeline("main"));
    }

    /// What `measure` says of the lowest layer on each frame; -1 while it is empty.
    static std::vector<double> eachFrame(AnimClip& clip, double (DisplayObject::*measure)() const) {
        std::vector<double> values;
        for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
            clip.gotoAndStop(frame);
            values.push_back(clip.numChildren() > 0 ? (clip.getChildAt(0)->*measure)() : -1);
        }
        return values;
    }

private:
    std::optional<Runtime> _runtime;
};

TEST_F(EffectStepTest, ALayerMovesAsItsLineSays) {
    // Each timeline has 5 frames, and a layer counts its own frames from its delay. With delay 1,
    // the layer's frame 1 is the clip's frame 2. There x is 10 from the origin plus 1 from "at",
    // which makes 11; halfway to "x 2" it is 12, and at the layer's frame 3 it is off. The last
    // case loops, so a layer that starts on frame 4 with 0 and 1 goes on with 2 and 3 on frames 1
    // and 2.
    const struct {
        std::string source;
        double (DisplayObject::*measure)() const;
        std::vector<double> expected;
    } cases[] = {
        {"once\ndot @5 x 8", &DisplayObject::x, {0, 2, 4, 6, 8}},
        {"once\ndot @3\n@5 x 8", &DisplayObject::x, {0, 0, 0, 4, 8}},
        {"once origin 10 0\ndot at 1 0 delay 1 @3 x 2 off", &DisplayObject::x, {-1, 11, 12, -1, -1}},
        {"once\ndot far 4 @5 angle 360", &DisplayObject::y, {0, 4, 0, -4, 0}},
        {"once\ndot alpha .5 fade 1 2 @5", &DisplayObject::alpha, {0, 0.5, 0.5, 0.25, -1}},
        {"once\ndot,bar/2 size 2", &DisplayObject::width, {2, 2, 6, 6, 2}},
        {"\ndot delay 3 @5 x 4 off", &DisplayObject::x, {2, 3, -1, 0, 1}},
    };
    for (const auto& [source, measure, expected] : cases)
        EXPECT_EQ(eachFrame(*clipOf("timeline main 5 box 8 8 " + source), measure), expected) << source;
}

// The four copies stand at 0, 90, 180 and 270 degrees, with distances 2, 4, 6 and 8 and the
// pictures dot and bar in turn. Scaling by 2 undoes "unit .5" for the distances. The second copy
// is a bar turned upright, 2 by 6, whose middle lies at 0, 4, hence the corner at -1, 1.
TEST_F(EffectStepTest, CopiesOfATemplateSpreadTheirValuesAndDirections) {
    const auto clip = clipOf(
        "unit .5\ndefine spokes count reach\ndot|bar ring $count far 2..$reach\nend\n"
        "timeline main 1 box 8 8\nspokes 4 8");
    std::vector<Rectangle> places;
    for (int index = 0; index < clip->numChildren(); ++index)
        places.push_back(clip->getChildAt(index)->bounds().scaled(2).rounded());
    EXPECT_THAT(places, testing::ElementsAre(Rectangle{1, -1, 2, 2}, Rectangle{-1, 1, 2, 6}, Rectangle{-7, -1, 2, 2},
                                             Rectangle{-1, -11, 2, 6}));
}

TEST_F(EffectStepTest, AFaultNamesItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"spark", "there is no picture \"spark\""},
        {"main", "\"main\" lies inside itself"},
        {"dot wobble 3", "a layer knows no word \"wobble\""},
        {"dot @3 x 1 @2 x 0", "@2 does not come after frame 3"},
        {"dot delay 2 @4 x 1", "the layer reaches frame 6 of 5"},
        {"label late 6", "there is no frame 6"},
        {"sound se_nothing", "se_nothing"},
    };
    for (const auto& [line, message] : cases) {
        put("effect/test.anim", "use art.px\ntimeline main 5 once box 8 8\n" + line);
        EXPECT_THAT(errorOf(bakeFirstBundle),
                    testing::AllOf(testing::StartsWith("content/effect/test.anim:3: "), testing::HasSubstr(message)));
    }
}

TEST(BattleEffectSourceTest, EveryEffectIsDrawnInTheBoxThatTheGamePlacesItBy) {
    ContentTree content("content");
    Sources sources(content);
    const AnimSource source(sources, "effect/effect.anim");
    for (const game::Effect& effect : game::EffectHolder::all()) {
        const TimelineSource* timeline = source.findTimeline(effect.animationName);
        // Stops the test at a missing timeline, since the next lines read through the pointer.
        ASSERT_TRUE(timeline) << effect.id;
        EXPECT_EQ(timeline->box, Rectangle(0, 0, effect.width, effect.height)) << effect.id;
        EXPECT_FALSE(timeline->loops) << effect.id;
    }
}

}  // namespace
}  // namespace bake
