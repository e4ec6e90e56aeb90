#include "platform/core/Bytes.h"
#include "platform/display/texture/Filter.h"
#include "platform/display/texture/PictureDecoder.h"
#include "platform/display/texture/TextureAtlas.h"
#include "platform/display/texture/TextureSheet.h"
#include "support/StageTest.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using TextureTest = StageTest;

TEST_F(TextureTest, APngKeepsItsPixelsAndADamagedOneIsNamed) {
    Bitmap picture(16, 16, 0xFF102030);
    picture.setPixel(3, 5, 0x80FF8000);
    const Bytes png = picture.encodePng();
    EXPECT_EQ(Bitmap::decodePng(png, "img/ok.png"), picture);

    Bytes flipped = png;
    flipped[png.size() - 20] ^= 0xFF;
    for (const Bytes& damaged : {Bytes{}, toBytes("not a picture"), Bytes(png.begin(), png.end() - 30), flipped}) {
        EXPECT_THAT([&] { Texture::fromPng(damaged, "img/bad.png"); },
                    ThrowsMessage<FormatError>(HasSubstr("img/bad.png")));
    }
}

TEST_F(TextureTest, TheDecoderGivesEachPictureItsSizeAndEachDamagedOneItsError) {
    PictureDecoder decoder(2);
    Bitmap picture(30, 20, 0x80FF0000);
    const Bytes png = picture.encodePng();
    std::vector<PictureDecoder::Job> jobs;
    for (int i = 0; i < 8; ++i) jobs.push_back(decoder.decode(png, "img/ok.png", 2));
    PictureDecoder::Job damaged = decoder.decode(Bytes(png.begin(), png.end() - 30), "img/bad.png", 1);
    PictureDecoder::Job unknown = decoder.decode(toBytes("not a picture"), "img/what.png", 1);

    EXPECT_THAT([&] { damaged.take(); }, ThrowsMessage<FormatError>(HasSubstr("img/bad.png")));
    EXPECT_EQ(unknown.pixels(), 0);
    EXPECT_THROW(unknown.take(), FormatError);
    picture.premultiply();
    for (PictureDecoder::Job& job : jobs) {
        EXPECT_EQ(job.pixels(), 600);
        const TexturePtr texture = job.take();
        EXPECT_EQ(texture->width(), 15);
        EXPECT_EQ(texture->sheet()->premultipliedPixels(), picture);
    }
}

TEST_F(TextureTest, PremultiplyingGivesEachPixelAsItWouldAlone) {
    // Runs of clear, opaque and half-clear pixels, cut by the edges of the blocks that go at once, and a ragged end.
    Bitmap picture(36, 3);
    const std::uint32_t colours[] = {0x00FF8040, 0xFF123456, 0x80FF8040};
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) picture.setPixel(x, y, colours[(x / 12 + y) % 3]);
    }
    picture.setPixel(16, 0, 0xFF00FF00);
    std::vector<Bitmap::Pixel> alone(picture.pixels().begin(), picture.pixels().end());
    for (Bitmap::Pixel& pixel : alone) pixel = pixel.premultiplied();
    picture.premultiply();
    EXPECT_TRUE(std::ranges::equal(picture.pixels(), alone));
}

TEST_F(TextureTest, ABlurredBlackShadowStaysBlackAndClearPixelsShowNoColour) {
    // Clear pixels of a colour around a half-clear black one: only the opacity has anything to blur.
    Bitmap shadow(9, 3, 0x00FF8040);
    shadow.setPixel(4, 1, 0x80000000);
    applyFilters(shadow, {BlurFilter{4, 4}});
    EXPECT_GT(shadow.at(2, 1).alpha, 0);
    EXPECT_LT(shadow.at(4, 1).alpha, 0x80);
    for (const Bitmap::Pixel pixel : shadow.pixels()) EXPECT_EQ(pixel.argb() & 0xFFFFFF, 0u) << pixel.argb();
}

TEST_F(TextureTest, AnAtlasGivesFramesWithTheirScaleSamplingAndGrid) {
    Bitmap sheet(32, 16);
    sheet.setPixel(18, 2, 0xFFFF0000);
    const auto atlas = TextureAtlas::parse(Texture::fromBitmap(sheet, 2), R"(<TextureAtlas>
        <SubTexture name="window" x="0" y="0" width="16" height="12" grid="4 4 8 2"/>
        <SubTexture name="coin" x="16" y="0" width="8" height="8" scale="1" sampling="nearest"/>
        </TextureAtlas>)",
                                           "menu.xml");
    const TexturePtr window = atlas->getTexture("window");
    EXPECT_EQ(window->height(), 6);
    EXPECT_EQ(window->sliceGrid(), (Rectangle{2, 2, 4, 1}));
    EXPECT_FALSE(window->isPixelArt());

    const TexturePtr corner = atlas->getTexture("coin")->subTexture({2, 2, 1, 1});
    atlas->addRegion("late", {9, 1, 1, 1});
    EXPECT_EQ(atlas->getTexture("late")->toBitmap().pixel(0, 0), 0xFFFF0000);
    atlas->dispose();
    EXPECT_TRUE(corner->isPixelArt());
    EXPECT_EQ(corner->toBitmap(), Bitmap(1, 1, 0xFFFF0000));

    EXPECT_NE(atlas->requireTexture("coin"), nullptr);
    EXPECT_THAT(defects, testing::ElementsAre(HasSubstr("coin")));
}

TEST_F(TextureTest, AnUnsoundAtlasIsNamed) {
    for (const char* frame : {R"(<SubTexture name="a" x="0")", R"(<SubTexture name="a" x="0" y="0" width="4"/>)",
                              R"(<SubTexture name="a" x="6" y="0" width="4" height="4"/>)",
                              R"(<SubTexture name="a" x="0" y="0" width="4" height="4" grid="3 3 2 2"/>)"}) {
        const std::string xml = std::string("<TextureAtlas>") + frame + "</TextureAtlas>";
        EXPECT_THAT([&] { TextureAtlas::parse(Texture::fromColor(8, 8), xml, "menu.xml"); },
                    ThrowsMessage<FormatError>(HasSubstr("menu.xml")));
    }
}

}  // namespace
}  // namespace platform
