/*
 * Checks how queued files become textures, atlases, sounds and animation bundles over several
 * frames, and what a screen gets when one of them cannot be read. Files are written into a
 * temporary install directory, queued by path and loaded by a single call whose future completes
 * even if some fail. Failures go to the log and to a shared signal, and usable substitutes take
 * the place of what was lost. Decoding is spread out by a budget of pixels per frame, so several
 * tests size their pictures from that budget and count frames.
 */
#include "orvel/assets/OAssetManager.h"
#include "orvel/assets/UnloadableFiles.h"
#include "orvel/async/Requests.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/display/texture/Bitmap.h"
#include "platform/display/texture/TextureSheet.h"
#include "support/RunTest.h"

namespace orvel {
namespace {

class OAssetManagerTest : public RunTest {
protected:
    // Redirects reads and writes of installed files to the temporary directory, so it must happen
    // before a test writes its first file.
    OAssetManagerTest() { single<Disk>().installDirectory = install.path(); }

    TemporaryDirectory install;
    LogCapture log;
};

TEST_F(OAssetManagerTest, LoadsWhatItCanAndNamesTheRest) {
    Files::write(Files::installed("img/ui.png"), Bitmap(8, 8).encodePng());
    Files::writeText(
        Files::installed("img/ui.xml"),
        R"(<TextureAtlas imagePath="ui.png"><SubTexture name="coin" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
    Files::writeText(Files::installed("effect/fire.zip"), "no archive");
    const auto assets = make<OAssetManager>();
    assets->enqueue({"img/ui.xml", "img/ui.png", "sound/absent.mp3"});
    assets->enqueueAnimZip("effect/fire.zip", "fire");
    // Three plain files and one bundle; the missing sound counts too, as nothing is looked up
    // until the load.
    EXPECT_EQ(assets->numQueuedAssets(), 4);

    const auto loading = assets->loadQueueAsync();
    // While a load is running, another call joins it and returns the same future. Once it has
    // ended, a call starts a new one, as the last check shows.
    EXPECT_EQ(assets->loadQueueAsync(), loading);
    advance(0.1);

    EXPECT_TRUE(loading.isCompleted() && !loading.isFailed());
    // The frame is 4 pixels wide and the default scale is two pixels per unit.
    EXPECT_EQ(assets->getTexture("coin")->width(), 2);
    // The archive could not be read, yet a bundle exists under its name. It has no timelines, so
    // callers get an empty bundle instead of null.
    EXPECT_TRUE(assets->getAnimBundle("fire")->timelineNames().empty());
    EXPECT_TRUE(log.contains("effect/fire.zip") && log.contains("sound/absent.mp3"));
    EXPECT_NE(assets->loadQueueAsync(), loading);
}

TEST_F(OAssetManagerTest, AFrameThatAScreenNeedsAndNoAtlasHoldsFailsTheAtlasWhereAProbeTellsNobody) {
    Files::write(Files::installed("img/ui.png"), Bitmap(8, 8).encodePng());
    Files::writeText(
        Files::installed("img/ui.xml"),
        R"(<TextureAtlas imagePath="ui.png"><SubTexture name="coin" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
    std::vector<std::string> heard;
    UnloadableFiles::current().sigUnloadable.add(&owner, [&](const std::string& path) { heard.push_back(path); });
    const auto assets = make<OAssetManager>();
    assets->enqueue({"img/ui.png", "img/ui.xml"});
    assets->loadQueueAsync();
    advance(0.1);

    EXPECT_EQ(assets->neededTexture("coin"), assets->getTexture("coin"));
    // getTexture merely asks: an unknown name gives null and nobody is told. neededTexture is for
    // a frame that must be drawn, so it returns a substitute and reports the atlas.
    EXPECT_FALSE(assets->getTexture("gem"));
    EXPECT_TRUE(heard.empty());
    // Drawn where the frame would be, as a screen draws it.
    for (const char* missing : {"gem", "gem", "ruby"}) EXPECT_TRUE(assets->neededTexture(missing)) << missing;
    // Three requests for two missing names lead to one report, because the atlas is what counts as
    // unloadable. The log names the first frame that was missed.
    EXPECT_THAT(heard, testing::ElementsAre("img/ui.xml"));
    EXPECT_TRUE(log.contains("img/ui.xml could not be loaded: none has a frame \"gem\""));
}

TEST_F(OAssetManagerTest, StandsInForWhatItCouldNotLoadAndHearsOfEachFileOnce) {
    // Each file but ui.png is there and damaged: zero bytes for the picture and the sound, XML
    // that breaks off inside a tag, and text in place of an archive.
    Files::write(Files::installed("img/bg.png"), Bytes(64, 0));
    Files::write(Files::installed("img/ui.png"), Bitmap(8, 8).encodePng());
    Files::writeText(Files::installed("img/ui.xml"), R"(<TextureAtlas><SubTexture name="coin")");
    Files::write(Files::installed("sound/jingle.mp3"), Bytes(64, 0));
    Files::writeText(Files::installed("effect/fire.zip"), "no archive");
    std::vector<std::string> heard;
    UnloadableFiles::current().sigUnloadable.add(&owner, [&](const std::string& path) { heard.push_back(path); });

    // The second round uses a new manager and gets the same substitutes, but the list of heard
    // paths does not grow. What has been reported is therefore remembered outside the managers.
    for (int load = 1; load <= 2; ++load) {
        const auto assets = make<OAssetManager>();
        assets->enqueue({"img/bg.png", "img/ui.png", "img/ui.xml", "sound/jingle.mp3"});
        assets->enqueueAnimZip("effect/fire.zip", "fire");
        assets->loadQueueAsync();
        advance(0.1);

        // A part cut from the picture, as the map's header cuts one from the battle background.
        const TexturePtr background = assets->getTexture("bg");
        ASSERT_TRUE(background) << load;
        EXPECT_TRUE(assets->isLeftOut("bg"));
        // The substitute has to be large enough, or lenient enough, for a region that reaches to
        // 75 by 104 units.
        EXPECT_EQ(background->subTexture({45, 74, 30, 30})->width(), 30);
        // The frame comes from the lost atlas, so it gets a substitute although the atlas itself
        // stays null.
        EXPECT_TRUE(assets->getTexture("coin"));
        EXPECT_FALSE(assets->getTextureAtlas("ui"));
        const Ref<Sound> jingle = assets->getSound("jingle");
        ASSERT_TRUE(jingle);
        bool ended = false;
        // A substitute sound still signals its end, so code that waits for it goes on.
        jingle->play()->sigComplete.add(&owner, [&] { ended = true; });
        advance(0.1);
        EXPECT_TRUE(ended);
        EXPECT_TRUE(assets->getAnimBundle("fire")->timelineNames().empty());
        // Any frame may have been the lost atlas's; a sound or a bundle that was never queued is none.
        EXPECT_TRUE(assets->getTexture("unknown"));
        EXPECT_FALSE(assets->getSound("unknown") || assets->getAnimBundle("unknown"));
    }
    EXPECT_THAT(heard, testing::ElementsAre("img/bg.png", "img/ui.xml", "sound/jingle.mp3", "effect/fire.zip"));
}

TEST_F(OAssetManagerTest, ALargeQueueTakesAFrameForEachShareOfPixels) {
    // Five pictures of half a share each: the load takes two frames more than a small one.
    const int width = 1000;
    // Dividing the budget by the width and by 2 gives the height at which one picture uses half of
    // a frame's share. Five of them then need frames of two, two and one, which makes three.
    const Bitmap half(width, static_cast<int>(OAssetManager::PIXELS_PER_FRAME / width / 2), 0xFF336699);
    const Bytes halfPng = half.encodePng();
    std::vector<std::string> names;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        names.push_back(fmt::format("img/{}.png", name));
        Files::write(Files::installed(names.back()), halfPng);
    }
    Files::write(Files::installed("img/small.png"), Bitmap(4, 4).encodePng());
    Files::write(Files::installed("img/broken.png"), toBytes("not a picture"));
    // A header that claims 60000 × 60000 pixels costs no frames: the decoding refuses it at once.
    Bytes huge = Bitmap(4, 4).encodePng();
    // In a PNG the width and the height are stored at offsets 16 and 20 as four bytes each,
    // highest first; 0xEA60 is 60000.
    for (const std::size_t side : {16, 20}) std::ranges::copy(Bytes{0, 0, 0xEA, 0x60}, huge.begin() + side);
    Files::write(Files::installed("img/huge.png"), huge);

    const auto small = make<OAssetManager>();
    small->enqueue({"img/small.png", "img/broken.png", "img/huge.png"});
    const auto smallLoad = small->loadQueueAsync();
    const auto assets = make<OAssetManager>();
    for (const std::string& name : names) assets->enqueue(name);
    const auto loading = assets->loadQueueAsync();
    std::optional<int> smallFrames;
    std::optional<int> largeFrames;
    // Both loads run side by side, and each optional keeps the frame in which its load was first
    // seen complete. The limit of ten turns a stuck load into a failed check instead of an endless
    // loop.
    for (int frames = 1; frames <= 10; ++frames) {
        frame();
        if (!smallFrames && smallLoad.isCompleted()) smallFrames = frames;
        if (!largeFrames && loading.isCompleted()) largeFrames = frames;
    }
    EXPECT_EQ(smallFrames, 1);
    EXPECT_EQ(largeFrames, 3);
    EXPECT_TRUE(log.contains("img/broken.png") && log.contains("img/huge.png"));
    // Compares every pixel, so spreading the work over frames must not change the result.
    EXPECT_EQ(assets->getTexture("e")->toBitmap(), half);
    EXPECT_NE(small->getTexture("small"), nullptr);
}

TEST_F(OAssetManagerTest, ItsProgressMovesWithEachFileThatIsIn) {
    // A picture of a whole share a frame each, then a file that cannot be read: four files over three frames.
    const Bitmap share(1000, static_cast<int>(OAssetManager::PIXELS_PER_FRAME / 1000), 0xFF336699);
    for (const char* name : {"a", "b", "c"})
        Files::write(Files::installed(fmt::format("img/{}.png", name)), share.encodePng());
    const auto assets = make<OAssetManager>();
    assets->enqueue({"img/a.png", "img/b.png", "img/c.png", "sound/absent.mp3"});
    std::vector<double> heard;
    const auto loading = assets->loadQueueAsync().onProgress([&](double ratio) { heard.push_back(ratio); });
    std::vector<double> byFrame;
    while (!loading.isCompleted() && byFrame.size() < 10) {
        frame();
        byFrame.push_back(loading.progress());
    }
    // Four files of equal weight give steps of a quarter, and the unreadable one counts like the
    // others. Read after each frame, progress starts at 0 and skips 0.75, because the last picture
    // and the missing sound are both settled in the fourth frame.
    EXPECT_THAT(heard, testing::ElementsAre(0.25, 0.5, 0.75, 1));
    EXPECT_THAT(byFrame, testing::ElementsAre(0, 0.25, 0.5, 1));

    // A bundle weighs as much as all the files together.
    Files::writeText(Files::installed("effect/fire.zip"), "no archive");
    const auto withBundle = make<OAssetManager>();
    withBundle->enqueue({"img/a.png", "img/b.png"});
    withBundle->enqueueAnimZip("effect/fire.zip", "fire");
    heard.clear();
    withBundle->loadQueueAsync().onProgress([&](double ratio) { heard.push_back(ratio); });
    advance(0.1);
    ASSERT_FALSE(heard.empty());
    // With half the weight on the bundle, one of the two pictures is worth a quarter, so some
    // value must lie between 0 and 0.5.
    EXPECT_THAT(heard, testing::Contains(testing::AllOf(testing::Gt(0), testing::Lt(0.5))));
    EXPECT_TRUE(std::ranges::is_sorted(heard));
    EXPECT_EQ(heard.back(), 1);
}

TEST_F(OAssetManagerTest, DisposingDuringALoadEndsIt) {
    const Bitmap share(1000, static_cast<int>(OAssetManager::PIXELS_PER_FRAME / 1000), 0xFF336699);
    Files::write(Files::installed("img/a.png"), share.encodePng());
    Files::write(Files::installed("img/b.png"), share.encodePng());
    const auto assets = make<OAssetManager>();
    assets->enqueue({"img/a.png", "img/b.png"});
    const auto loading = assets->loadQueueAsync();
    // Each picture uses up a whole share, so after two frames the first is in and the load is
    // still under way.
    frame();
    frame();
    EXPECT_NE(assets->getTexture("a"), nullptr);
    // Disposing completes the future, so nobody is left waiting, and drops what was already
    // loaded. The time that passes afterwards would reveal a second picture arriving late.
    assets->dispose();
    advance(0.1);
    EXPECT_TRUE(loading.isCompleted());
    EXPECT_EQ(assets->getTexture("a"), nullptr);
    EXPECT_EQ(assets->getTexture("b"), nullptr);
}

TEST_F(OAssetManagerTest, APictureThatAManagerHoldsIsSharedAndOnceLetGoIsReadAfresh) {
    // The first version fills a whole frame's share and the second is tiny. The file is replaced
    // between loads, so the pixels reveal whether a texture was shared or read again, and the
    // frame count whether anything was decoded.
    const Bitmap before(1000, static_cast<int>(OAssetManager::PIXELS_PER_FRAME / 1000), 0xFF336699);
    const Bitmap after(4, 4, 0xFFCC0000);
    Files::write(Files::installed("img/field.png"), before.encodePng());
    const auto loadField = [&](double scaleFactor) {
        const auto assets = make<OAssetManager>(scaleFactor);
        assets->enqueue("img/field.png");
        const auto loading = assets->loadQueueAsync();
        int frames = 0;
        while (!loading.isCompleted() && frames < 10) {
            frame();
            ++frames;
        }
        // The manager is returned along with the count because it keeps its textures alive;
        // dropping it would end the sharing under test.
        return std::pair{assets, frames};
    };
    const auto [first, firstFrames] = loadField(1);
    // A reference of the test's own, which later keeps the picture alive when no manager does.
    TexturePtr held = first->getTexture("field");
    Files::write(Files::installed("img/field.png"), after.encodePng());

    const auto [second, secondFrames] = loadField(1);
    EXPECT_EQ(second->getTexture("field"), held);
    EXPECT_LT(secondFrames, firstFrames) << "there was nothing to decode";
    // The scale is part of a picture's identity, so the load at 2 reads the file as it is now and
    // finds the new pixels.
    const auto doubled = loadField(2).first;
    EXPECT_EQ(doubled->getTexture("field")->toBitmap(), after) << "at another scale it is another picture";

    for (const auto& assets : {first, second, doubled}) assets->dispose();
    const auto third = loadField(1).first;
    EXPECT_EQ(third->getTexture("field"), held) << "it is still held here";
    // Has to go before the reset below, since the third manager also holds the picture and would
    // keep the weak pointer from expiring.
    third->dispose();
    const std::weak_ptr<Texture> gone = held;
    held.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(loadField(1).first->getTexture("field")->toBitmap(), after);
}

TEST_F(OAssetManagerTest, PixelArtIsHeldAtItsOwnSizeAndApartFromTheSameFileReadWhole) {
    // Two cells of 2 by 2 squares, edge to edge.
    Bitmap drawn(8, 4, 0xFF336699);
    // Marks the upper left square of the second cell, to be found again after the reduction.
    drawn.fillRect({4, 0, 2, 2}, 0xFFCC0000);
    Files::write(Files::installed("img/obj.png"), drawn.encodePng());
    const auto assets = make<OAssetManager>(2);
    assets->enqueuePixelArt("img/obj.png", {.zoom = 2, .cell = 4, .pitch = 4, .margin = 0});
    // The same file under a second name and without the reduction, so both forms exist in one
    // manager.
    assets->enqueueWithName("img/obj.png", "whole");
    const auto loading = assets->loadQueueAsync();
    for (int frames = 0; !loading.isCompleted() && frames < 10; ++frames) frame();

    const TexturePtr art = assets->getTexture("obj");
    const TexturePtr whole = assets->getTexture("whole");
    ASSERT_TRUE(art && whole);
    // At zoom 2 each square of 2 by 2 pixels is held as one, which shrinks the sheet from 8 to 4.
    // Both textures still measure 4 units across, since the whole one has two pixels per unit.
    EXPECT_EQ(art->sheet()->width(), 4);
    EXPECT_EQ(whole->sheet()->width(), 8);
    EXPECT_EQ(art->width(), whole->width());
    // Two units to the right is pixel 2 of the reduced sheet, which was pixel 4 in the file, where
    // the red square begins.
    EXPECT_EQ(art->subTexture({2, 0, 1, 1})->toBitmap().pixel(0, 0), 0xFFCC0000);
}

TEST_F(OAssetManagerTest, JsonThatDoesNotParseFailsItsFuture) {
    Files::writeText(Files::installed("good.json"), "[1]");
    Files::writeText(Files::installed("bad.json"), "[1");
    const auto good = Requests::loadJson("good.json");
    const auto bad = Requests::loadJson("bad.json");
    frame();
    EXPECT_EQ(writeJson(good.value()), "[1]");
    // The parse error arrives through the future and not as an exception from loadJson. The log
    // entry adds the file's name.
    EXPECT_TRUE(bad.failure().as<FormatError>());
    EXPECT_TRUE(log.contains("Json Parse Error bad.json"));
}

}  // namespace
}  // namespace orvel
