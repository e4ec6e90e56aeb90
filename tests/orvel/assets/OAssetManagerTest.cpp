#include "orvel/assets/OAssetManager.h"
#include "orvel/async/Requests.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/display/texture/Bitmap.h"
#include "support/RunTest.h"

namespace orvel {
namespace {

class OAssetManagerTest : public RunTest {
protected:
    OAssetManagerTest() { single<Disk>().installDirectory = install.path(); }

    TemporaryDirectory install;
    LogCapture log;
};

TEST_F(OAssetManagerTest, LoadsWhatItCanAndNamesTheRest) {
    Files::write(Files::installed("img/ui.png"), Bitmap(8, 8).encodePng());
    Files::writeText(Files::installed("img/ui.xml"),
                     R"(<TextureAtlas><SubTexture name="coin" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
    Files::writeText(Files::installed("effect/fire.zip"), "no archive");
    const auto assets = make<OAssetManager>();
    assets->enqueue({"img/ui.xml", "img/ui.png", "sound/absent.mp3"});
    assets->enqueueAnimZip("effect/fire.zip", "fire");
    EXPECT_EQ(assets->numQueuedAssets(), 4);

    const auto loading = assets->loadQueueAsync();
    EXPECT_EQ(assets->loadQueueAsync(), loading);
    advance(0.1);

    EXPECT_TRUE(loading.isCompleted() && !loading.isFailed());
    EXPECT_EQ(assets->getTexture("coin")->width(), 2);
    EXPECT_EQ(assets->getAnimBundle("fire"), nullptr);
    EXPECT_TRUE(log.contains("effect/fire.zip") && log.contains("sound/absent.mp3"));
    EXPECT_NE(assets->loadQueueAsync(), loading);
}

TEST_F(OAssetManagerTest, JsonThatDoesNotParseFailsItsFuture) {
    Files::writeText(Files::installed("good.json"), "[1]");
    Files::writeText(Files::installed("bad.json"), "[1");
    const auto good = Requests::loadJson("good.json");
    const auto bad = Requests::loadJson("bad.json");
    frame();
    EXPECT_EQ(writeJson(good.value()), "[1]");
    EXPECT_TRUE(bad.failure().as<FormatError>());
    EXPECT_TRUE(log.contains("Json Parse Error bad.json"));
}

}  // namespace
}  // namespace orvel
