/*
 * Builds animation bundles in memory, as zips of JSON, atlas and sounds, and plays their timelines
 * on a stage. The first tests jump to a frame and inspect the layers there; later ones let time
 * run and follow the frame numbers, nested clips and sounds. The last two feed in unsound bundles
 * and expect the error, raised while the bundle is read, to name file and timeline. Animations run
 * at 30 frames a second, half the pace of the test's frames.
 */
#include "platform/anim/AnimClip.h"

#include "platform/anim/AnimBundle.h"
#include "platform/anim/AnimLayer.h"
#include "platform/audio/SoundSystem.h"
#include "platform/display/Image.h"
#include "platform/io/Zip.h"
#include "support/StageTest.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// These are the members of a JSON object without its braces, which bundleOf() adds. A key lists
// just the properties it sets, so those it leaves out run on between their neighbours.
constexpr const char* TIMELINES = R"(
    "fire": {"frames": 9, "labels": {"burst": 5, "windup": 2}, "layers": [
        {"name": "glow", "keys": [{"frame": 3, "rect": [4, 4], "blend": "add"}, {"frame": 6, "visible": false}]},
        {"name": "flame", "keys": [
            {"frame": 1, "picture": "small", "x": 0, "tint": "#000000"},
            {"frame": 3, "alpha": 1, "ease": "hold"},
            {"frame": 5, "picture": "large", "x": 40, "tint": "#FF0000"},
            {"frame": 9, "alpha": 0}]}]},
    "hearth": {"frames": 4, "stops": [2], "layers": [
        {"name": "inner", "keys": [{"frame": 1, "timeline": "fire", "tint": "#800000"}]}]})";

class AnimClipTest : public StageTest {
protected:
    // Every bundle gets the same atlas with a small and a large picture; the second argument adds
    // further files, such as sounds.
    static AnimBundlePtr bundleOf(std::string_view timelines, const std::map<std::string, Bytes>& more = {}) {
        ZipArchive zip;
        for (const auto& [name, bytes] : more) zip.add(name, bytes);
        zip.add("animation.json",
                toBytes(fmt::format(R"({{"frameRate": 30, "atlases": ["a"], "timelines": {{{}}}}})", timelines)));
        zip.add("a.png", Bitmap(16, 16).encodePng());
        zip.add("a.xml",
                toBytes(R"(<TextureAtlas imagePath="a.png"><SubTexture name="small" x="0" y="0" width="4" height="4"/>
            <SubTexture name="large" x="0" y="0" width="16" height="16"/></TextureAtlas>)"));
        return AnimBundle::fromZip(zip.encode(), "effect/test.zip");
    }
    static Ref<AnimClip> showClip(std::string_view name) {
        return show<AnimClip>(bundleOf(TIMELINES)->getTimeline(name));
    }

    // Reads the clip after each test frame, so a number appears twice when the animation runs
    // slower than the frames, and numbers are missing when it runs faster.
    std::vector<int> framesSeen(const AnimClip* clip, int count) {
        std::vector<int> frames;
        while (std::ssize(frames) < count) {
            frame();
            frames.push_back(clip->currentFrame());
        }
        return frames;
    }
};

TEST_F(AnimClipTest, EachPropertyMovesBetweenTheKeysThatMentionIt) {
    auto clip = showClip("fire");
    auto* flame = as<Image>(clip->getChildByName("flame"));
    clip->gotoAndStop(3);
    // The key at frame 3 does not mention x or tint, so both are halfway between frames 1 and 5: x
    // is 20 and red is half. The picture of 4 pixels is drawn 2 wide around that point, hence 19.
    EXPECT_EQ(flame->bounds(), (Rectangle{19, -1, 2, 2}));
    EXPECT_EQ(flame->color(), 0x800000);
    EXPECT_EQ(clip->getChildAt(0)->name(), "glow");
    EXPECT_EQ(clip->getChildAt(0)->blendMode(), BlendMode::ADD);

    clip->gotoAndStop(8);
    // x stays at 40 after its last key, and the large picture, drawn 8 wide, starts at 36. The
    // "hold" ease keeps alpha at 1 until frame 9 itself, and the hidden glow is no longer a child.
    EXPECT_EQ(clip->bounds(), (Rectangle{36, -4, 8, 8}));
    EXPECT_EQ(flame->alpha(), 1);
    EXPECT_EQ(clip->numChildren(), 1);
}

TEST_F(AnimClipTest, KeysThatOnlyMoveALayerLeaveTheLookInForce) {
    const AnimTimelinePtr fire = bundleOf(TIMELINES)->getTimeline("fire");
    const auto framesOf = [](const AnimLayer& layer) {
        std::vector<int> frames;
        for (const AnimLook& look : layer.looks) frames.push_back(look.frame);
        return frames;
    };
    EXPECT_THAT(framesOf(fire->layers.at(0)), ElementsAre(3, 6)) << "a key that hides the layer changes its look";
    const AnimLayer& flame = fire->layers.at(1);
    ASSERT_THAT(framesOf(flame), ElementsAre(1, 5));
    // The keys at frames 3 and 9 set only alpha and easing, so they start no look: frames 1 to 4
    // share the first and 5 to 9 the second.
    for (int frame = 1; frame <= 9; ++frame) EXPECT_EQ(flame.lookAt(frame), &flame.looks.at(frame < 5 ? 0 : 1));
}

TEST_F(AnimClipTest, LabelsNameRunsOfFrames) {
    auto clip = showClip("fire");
    // A label runs until the next one by frame number, whatever their order in the JSON: "windup"
    // covers 2 to 4, and frame 1, before the first label, has none.
    EXPECT_EQ(clip->timeline().sequenceAt(1), nullptr);
    EXPECT_EQ(clip->timeline().sequenceAt(4)->label, "windup");
    clip->gotoAndPlay("burst");
    // Each test frame adds half an animation frame: 5.5, 6, 6.5, 7.
    EXPECT_THAT(framesSeen(clip, 4), ElementsAre(5, 6, 6, 7));
    // Unknown labels and timelines are reported as defects and do not throw.
    clip->gotoAndStop("ash");
    showClip("smoke");
    EXPECT_THAT(defects, ElementsAre(HasSubstr("ash"), HasSubstr("smoke")));
}

TEST_F(AnimClipTest, TheLastFrameIsNeverSkipped) {
    auto clip = showClip("fire");
    clip->setFrameRate(clip->frameRate() * 8);
    clip->gotoAndPlay(2);
    // The clip moves 4 frames at a time. 6 + 4 = 10 passes the end, so 9 is shown, but the
    // overshoot is kept: 10 counts as 1 of the next round, and 1 + 4 gives 5.
    EXPECT_THAT(framesSeen(clip, 5), ElementsAre(6, 9, 5, 9, 4));

    clip->setLoop(false);
    EXPECT_THAT(framesSeen(clip, 3), ElementsAre(8, 9, 9));
    EXPECT_FALSE(clip->isPlaying());
    clip->play();
    // Playing a finished clip starts over from frame 1, so the first step shows 5.
    EXPECT_THAT(framesSeen(clip, 1), ElementsAre(5));
}

TEST_F(AnimClipTest, AnInnerTimelinePlaysOnInItsParentsTintAndSmoothing) {
    auto clip = showClip("hearth");
    clip->setSmoothing(TextureSmoothing::NONE);
    clip->play();
    advance(0.2);
    // The outer clip halts at its stop on frame 2, while the inner one goes on: 0.2 s is 6 frames,
    // from 1 to 7.
    EXPECT_EQ(clip->currentFrame(), 2);
    auto* inner = as<AnimClip>(clip->getChildByName("inner"));
    EXPECT_EQ(inner->currentFrame(), 7);
    auto* flame = as<Image>(inner->getChildByName("flame"));
    // The flame's own #FF0000 at that frame is multiplied by the parent's #800000.
    EXPECT_EQ(flame->color(), 0x800000);
    EXPECT_EQ(flame->smoothing(), TextureSmoothing::NONE);
}

TEST_F(AnimClipTest, SoundsPlayOnceAtTheSharedVolumeUnlessMuted) {
    auto timeline = std::make_shared<AnimTimeline>();
    timeline->totalFrames = 3;
    timeline->loops = false;
    timeline->sounds = {{1, make<Sound>(9000.0)}, {3, make<Sound>(9000.0)}};
    auto clip = show<AnimClip>(timeline);
    AnimClip::setSoundVolume(0.5);
    advance(0.5);
    // A clip on the stage stands still until play(), so even the sound of frame 1 has not started.
    EXPECT_EQ(SoundSystem::current().playing().size(), 0);
    for (const bool muted : {false, true}) {
        clip->setSoundMuted(muted);
        clip->play();
        advance(0.5);
        // The sounds last 9 s, so those of the first run are still going in the second; a muted
        // run adds none and the count stays 2.
        ASSERT_EQ(SoundSystem::current().playing().size(), 2);
    }
    EXPECT_EQ(SoundSystem::current().playing()[0]->volume(), 0.5);
}

TEST_F(AnimClipTest, AnUnsoundBundleIsNamedWithThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"frame": 1, "picture": "huge"})", "huge"},
        {R"({"frame": 1, "timeline": "bad"})", "without end"},
        {R"({"frame": 3})", "frame \"3\""},
        {R"({"frame": 2}, {"frame": 1})", "out of order"},
        {R"({"frame": 1, "ease": "wobble"})", "wobble"},
        {R"({"frame": 1, "x": "far"})", "frame 1"},
    };
    for (const auto& [keys, complaint] : cases) {
        // Doubled braces stand for single ones in the format. The keys put in are not parsed as a
        // format again, so their own braces need no doubling.
        const std::string timelines = fmt::format(R"("bad": {{"frames": 2, "layers": [{{"keys": [{}]}}]}})", keys);
        EXPECT_THAT([&] { bundleOf(timelines); },
                    testing::ThrowsMessage<FormatError>(
                        AllOf(HasSubstr("effect/test.zip, timeline bad, layer 1"), HasSubstr(complaint))));
    }
}

TEST_F(AnimClipTest, AnUnsoundSoundIsNamedWithItsTimeline) {
    // Hides the constant of the same name above. The sound timeline comes second, so the error has
    // to name "bad" and not simply the first.
    constexpr const char* TIMELINES = R"(
        "good": {"frames": 2, "layers": []},
        "bad": {"frames": 2, "sounds": [{"frame": 1, "name": "boom"}], "layers": []})";
    const std::pair<std::map<std::string, Bytes>, const char*> cases[] = {
        {{}, "boom.mp3"},
        {{{"boom.mp3", toBytes("no music here")}}, "boom.mp3"},
    };
    for (const auto& [files, complaint] : cases) {
        // A sound named "boom" is looked up as boom.mp3 in the zip; the cases are a file that is
        // absent and one that is no MP3.
        EXPECT_THAT([&] { bundleOf(TIMELINES, files); },
                    testing::ThrowsMessage<FormatError>(
                        AllOf(HasSubstr("effect/test.zip, timeline bad"), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace platform
