/*
 * Draws small scenes with a real OpenGL ES context and checks the resulting pixels, the number of
 * draw calls and whether a frame was drawn at all. `shot` captures the stage as a bitmap off
 * screen, while `drawFrame` draws on the context's surface, which some tests read back with
 * `glReadPixels`. Many tests make the same picture in two ways and demand equal bitmaps, so that a
 * shortcut in the renderer cannot alter the look. Others use a second renderer with
 * `UploadedPixels::DROPPED`, as a window has, to check work with sheets whose pixels have left
 * main memory.
 */
#include "platform/display/render/Renderer.h"

#include <GLES3/gl3.h>

#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/Sprite.h"
#include "platform/display/texture/TextureSheet.h"
#include "platform/host/OffscreenContext.h"
#include "platform/text/TextField.h"
#include "support/StageTest.h"

namespace platform {
namespace {

// Used for the stage, the screen and the context alike, which makes units and pixels the same in
// most tests.
constexpr int SIDE = 64;

// Lets each of red, green and blue differ by up to 3 and ignores the alpha. The parts are turned
// into signed numbers before subtracting, as an unsigned difference could wrap.
MATCHER_P(IsAbout, rgb, fmt::format("is about {:06X}", rgb)) {
    *result_listener << fmt::format("{:08X}", arg);
    return std::ranges::all_of(std::array{16, 8, 0}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF)) <= 3;
    });
}

/// A stage of 64 by 64 units, one pixel each.
class RendererTest : public StageTest {
protected:
    RendererTest() {
        stage().setStageSize(SIDE, SIDE);
        stage().setScreenSize(SIDE, SIDE);
    }

    Bitmap shot() { return renderer.capture(stage()); }
    bool drawFrame() { return renderer.drawFrame(stage(), SIDE, SIDE); }
    // The square covers 20 to 40 in both directions, which the pixel positions in the tests rely
    // on.
    static Ref<Quad> showSquare(std::uint32_t color) {
        auto square = show<Quad>(20, 20, color);
        square->setPosition(20, 20);
        return square;
    }
    // Counts exact matches, alpha included, unlike `IsAbout`.
    static int countOf(const Bitmap& picture, std::uint32_t argb) {
        return static_cast<int>(std::ranges::count(picture.pixels(), Bitmap::Pixel::fromArgb(argb)));
    }

    // Declared before the renderer so that the context exists when the renderer is made and
    // outlives it, as members are destroyed in reverse order.
    OffscreenContext context{SIDE, SIDE};
    Renderer renderer;
};

TEST_F(RendererTest, BlendModesAndAlphaAreInherited) {
    stage().setColor(0x804020);
    auto group = show<Sprite>();
    group->addChild(make<Image>(Texture::fromColor(8, 8)))->setColor(0x4080FF);
    // The background is 0x804020. Adding 0x4080FF gives 0x80 + 0x40 = 0xC0 for red and stops at
    // 0xFF for blue. Multiplying gives 0x80 * 0x40 / 0xFF = 0x20 for red, and at half alpha the
    // value midway between 0x80 and that, 0x50.
    const std::tuple<BlendMode, double, std::uint32_t> cases[] = {
        {BlendMode::NORMAL, 1, 0x4080FF},     {BlendMode::NORMAL, 0.5, 0x606090}, {BlendMode::ADD, 1, 0xC0C0FF},
        {BlendMode::ADD, 0.5, 0xA080A0},      {BlendMode::SCREEN, 1, 0xA0A0FF},   {BlendMode::MULTIPLY, 1, 0x202020},
        {BlendMode::MULTIPLY, 0.5, 0x503020},
    };
    for (const auto& [mode, alpha, expected] : cases) {
        // Set on the group while the image inside keeps its own defaults, so the right colours
        // show that both are handed down.
        group->setBlendMode(mode);
        group->setAlpha(alpha);
        EXPECT_THAT(shot().pixel(4, 4), IsAbout(expected));
    }
}

TEST_F(RendererTest, EachCornerHasItsColourAndAlpha) {
    auto quad = show<Quad>(SIDE, SIDE);
    quad->setVertexColor(0, 0xFF0000);
    quad->setVertexColor(1, 0x00FF00);
    quad->setVertexColor(2, 0x0000FF);
    quad->setVertexAlpha(3, 0);
    // Enlarged eight times, a corner pixel lies so near its corner that the other three hardly
    // tint it. The quad is captured without the stage, so the clear corner stays clear instead of
    // showing a background.
    const Bitmap picture = renderer.capture(*quad, {0, 0, SIDE, SIDE}, 8);
    EXPECT_THAT(picture.pixel(0, 0), IsAbout(0xFF0000));
    EXPECT_THAT(picture.pixel(511, 0), IsAbout(0x00FF00));
    EXPECT_THAT(picture.pixel(0, 511), IsAbout(0x0000FF));
    EXPECT_LE(picture.at(511, 511).alpha, 1);
}

TEST_F(RendererTest, ClipsAndMasksCutThePicture) {
    auto white = show<Quad>(SIDE, SIDE);
    white->setClipRect(Rectangle{0, 0, 30, 10});
    // The clip of 30 by 10 leaves 300 white pixels, the last of them at (29, 9).
    EXPECT_EQ(countOf(shot(), 0xFFFFFFFF), 300);
    EXPECT_EQ(shot().pixel(29, 9), 0xFFFFFFFF);
    white->setClipRect({});

    auto mask = showSquare(0xFF0000);
    // Moving the white quad does not move the mask, which keeps its own place on the stage: the
    // hole is still at 20 to 40. The mask's red must not show either.
    white->setX(5);
    white->setMask(mask);
    EXPECT_EQ(shot().cropped({20, 20, 20, 20}), Bitmap(20, 20, 0xFFFFFFFF));
    EXPECT_EQ(countOf(shot(), 0xFF000000), SIDE * SIDE - 400);

    mask->setRotation(std::numbers::pi / 4);
    // Turned about its corner at (20, 20), the square becomes a diamond of the same area, hence
    // still about 400. The tolerance is for pixels on the slanted edges. (20, 34) lies inside the
    // diamond, and (30, 22) belonged to the square but not to the diamond.
    EXPECT_NEAR(countOf(shot(), 0xFFFFFFFF), 400, 20);
    EXPECT_EQ(shot().pixel(20, 34), 0xFFFFFFFF);
    EXPECT_EQ(shot().pixel(30, 22), 0xFF000000);
}

TEST_F(RendererTest, FiltersShowAndFollowTheirSubject) {
    auto square = showSquare(0x804000);
    struct Case {
        Filter filter;
        int x;
        std::uint32_t expected;
    };
    const DropShadowFilter shadow{.distance = 5, .angle = 0, .color = 0x0000FF, .blurX = 0, .blurY = 0};
    const GlowFilter glow{.color = 0x00FF00, .strength = 12};
    // Points at x = 18 and 19 lie just left of the square, 30 inside it and 44 just right of it.
    // Brightening must not light up the clear surroundings. The shadow is moved 5 to the right and
    // covers 25 to 45, so it shows at 44 but not at 19.
    const Case cases[] = {
        {ColorMatrixFilter().adjustBrightness(1), 30, 0xFFFFFF},
        {ColorMatrixFilter().adjustBrightness(1), 18, 0x000000},
        {ColorMatrixFilter().adjustSaturation(-1), 30, 0x4C4C4C},
        {BlurFilter{8, 8}, 19, 0x361B00},
        {glow, 18, 0x00FF00},
        {glow, 30, 0x804000},
        {shadow, 19, 0x000000},
        {shadow, 44, 0x0000FF},
    };
    for (const auto& [filter, x, expected] : cases) {
        square->setFilter(filter);
        EXPECT_THAT(shot().pixel(x, 30), IsAbout(expected)) << x;
    }
    // The shadow filter from the last case is still set and lies beneath the point at 30. Pure
    // half red without blue shows that the alpha applies to the finished picture; otherwise the
    // shadow would shine through.
    square->setColor(0xFF0000);
    square->setAlpha(0.5);
    EXPECT_THAT(shot().pixel(30, 30), IsAbout(0x800000));
}

TEST_F(RendererTest, AFilteredPixelArtPictureLooksAsItWouldThroughALayer) {
    // Opaque, half clear and fully clear pixels side by side, drawn at an uneven place, scale and
    // angle, so that a difference in sampling or in the handling of alpha would show.
    Bitmap pixels(4, 3, 0xFF204080);
    pixels.setPixel(1, 0, 0x80FF0000);
    pixels.setPixel(2, 1, 0x00000000);
    pixels.setPixel(3, 2, 0xFF00FF00);
    const auto art = std::make_shared<Texture>(std::make_shared<TextureSheet>(pixels), pixels.rect(), 1, true);
    const auto holder = show<Sprite>();
    const auto image = make<Image>(art);
    holder->addChild(image);
    image->setPosition(3.4, 5.7);
    image->setScale(9.3);
    image->setRotation(0.2);
    for (const Filter& filter :
         {Filter(ColorMatrixFilter().adjustBrightness(1)), Filter(ColorMatrixFilter().adjustSaturation(-1))}) {
        // Filtering the holder gives the picture to compare with, and filtering the image itself
        // must match it exactly. Both filters are cleared in between, or they would act twice.
        holder->setFilter(filter);
        const Bitmap throughLayer = shot();
        holder->setFilters({});
        image->setFilter(filter);
        EXPECT_EQ(shot(), throughLayer);
        image->setFilters({});
    }

    // A window's renderer has its pixels on the graphics card only, and reads them back from there.
    Renderer windows(UploadedPixels::DROPPED);
    windows.capture(stage());
    // Without this the comparison below would prove nothing new, since the pixels could still come
    // from memory.
    ASSERT_FALSE(art->sheet()->hasPixels());
    const Filter filter(ColorMatrixFilter().adjustSaturation(-1));
    holder->setFilter(filter);
    const Bitmap throughLayer = windows.capture(stage());
    holder->setFilters({});
    image->setFilter(filter);
    EXPECT_EQ(windows.capture(stage()), throughLayer);
}

TEST_F(RendererTest, PixelArtHeldAtItsOwnSizeLooksAsItDidAtTheDrawnSize) {
    // A cell of 4 by 4 squares of 2 pixels inside a border of 1, as sheets of figures and tiles are drawn.
    Bitmap drawn(10, 10, 0xFF000000);
    // Red grows with each square to the right and blue with each one down, in steps of 0x40, so
    // all 16 squares differ and a misplaced one is noticed.
    for (int y = 1; y < 9; ++y)
        for (int x = 1; x < 9; ++x) drawn.setPixel(x, y, 0xFF000000 | (x - 1) / 2 * 0x400000 | (y - 1) / 2 * 0x40);
    const Bytes png = drawn.encodePng();
    const PixelArtGrid grid{.zoom = 2, .cell = 8, .pitch = 10, .margin = 1};
    // At a scale of 2, the region from 0.5 with a size of 4 is pixels 1 to 9: the cell without its
    // border. The sheet is 5 wide instead of 10, which shows that it is really held at the smaller
    // size.
    const TexturePtr small = Texture::fromPixelArtPng(png, "img/art.png", 2, grid)->subTexture({0.5, 0.5, 4, 4});
    const TexturePtr whole = Texture::fromPng(png, "img/art.png", 2)->subTexture({0.5, 0.5, 4, 4});
    ASSERT_EQ(small->sheet()->width(), 5);

    const auto image = show<Image>(whole);
    image->setSmoothing(TextureSmoothing::NONE);
    // A whole position, an uneven one and one partly off the stage, as rounding to pixels can
    // differ between them.
    for (const auto& [x, y, scale] : {std::tuple{3.0, 5.0, 10.0}, {3.37, 5.71, 9.3}, {-2.6, 0.45, 13.77}}) {
        image->setPosition(x, y);
        image->setScale(scale);
        image->setTexture(whole);
        const Bitmap before = shot();
        image->setTexture(small);
        EXPECT_EQ(shot(), before) << x << ", " << y << " at " << scale;
    }
}

TEST_F(RendererTest, SlicesKeepTheirBorders) {
    Bitmap frame(6, 6, 0xFFFF0000);
    frame.fillRect({2, 2, 2, 2}, 0xFF0000FF);
    const TexturePtr texture = Texture::fromBitmap(frame);
    // The middle 2 by 2 is blue and may stretch, the border of 2 is red and may not. At 40 by 30
    // this leaves 36 by 26 of blue, and red for all the rest.
    auto nine = show<Scale9Image>(texture, Rectangle{2, 2, 2, 2});
    nine->setSmoothing(TextureSmoothing::NONE);
    nine->setSize(40, 30);
    EXPECT_EQ(shot().cropped({2, 2, 36, 26}), Bitmap(36, 26, 0xFF0000FF));
    EXPECT_EQ(countOf(shot(), 0xFFFF0000), 40 * 30 - 36 * 26);
    nine->removeFromParent();

    // Only the height is cut into slices here. Across, the picture grows as a whole from 6 to 12,
    // so blue is 4 wide; downwards, 2 at each end are kept, leaving 26.
    auto three = show<Scale3Image>(texture, 2, 2, Scale3Image::Axis::VERTICAL);
    three->setSmoothing(TextureSmoothing::NONE);
    three->setSize(12, 30);
    EXPECT_EQ(countOf(shot(), 0xFF0000FF), 4 * 26);
}

TEST_F(RendererTest, TilesAreOneCallAndShowNoSeamsAtAnySize) {
    // The tile is green amid red, so reading past its edge would show red, and a gap between tiles
    // would show the stage.
    Bitmap sheet(24, 24, 0xFFFF0000);
    sheet.fillRect({8, 8, 8, 8}, 0xFF00FF00);
    auto tile = make<Image>(Texture::fromBitmap(sheet)->subTexture({8, 8, 8, 8}));
    tile->setSmoothing(TextureSmoothing::NONE);
    auto map = show<QuadBatch>();
    // One image serves as a stamp for all places and is moved after each `addImage`. The 80 by 80
    // units cover the stage of 64 even when shifted by -3.7.
    for (int index = 0; index < 100; ++index) {
        tile->setPosition(index % 10 * 8, index / 10 * 8);
        map->addImage(tile);
    }
    for (const int pixels : {64, 77, 96, 131, 200}) {
        stage().setScreenSize(pixels, pixels);
        for (const double shift : {0.0, -0.25, -1.0 / 3, -0.5, -3.7}) {
            map->setPosition(shift, shift);
            EXPECT_EQ(countOf(shot(), 0xFF00FF00), pixels * pixels) << pixels << " " << shift;
        }
    }
    EXPECT_EQ(renderer.drawCallCount(), 1);
}

TEST_F(RendererTest, TextIsRasterisedAtTheScreensSize) {
    auto field = show<TextField>(32, 32, "国あ", "_ゴシック", 14, 0xFFFFFF);
    for (const int scale : {1, 3}) {
        stage().setScreenSize(SIDE * scale, SIDE * scale);
        // The expected picture is the field's own drawing at the same scale on the stage's black.
        // Enlarging text made for scale 1 would look blurred beside it at scale 3.
        Bitmap expected(32 * scale, 32 * scale, 0xFF000000);
        expected.draw(field->drawToBitmap(scale), 0, 0);
        const Bitmap drawn = shot().cropped(expected.rect());
        // An assertion, so that a wrong picture stops at its first pixel instead of reporting
        // thousands.
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) ASSERT_THAT(drawn.pixel(x, y), IsAbout(expected.pixel(x, y)));
    }
    // Two empty pictures would match as well; this makes sure that there is text.
    EXPECT_GT(countOf(shot(), 0xFFFFFFFF), 300);
}

TEST_F(RendererTest, OnlyAChangedFrameIsDrawnAndItIsUpright) {
    auto quad = show<Quad>(SIDE, SIDE, 0xFF0000);
    quad->setClipRect(Rectangle{0, 0, SIDE, 8});
    auto hidden = show<Quad>(4, 4);
    hidden->setVisible(false);
    auto field = show<TextField>(60, 60, "あ");
    EXPECT_TRUE(drawFrame());
    Bitmap::Pixel topLeft;
    // OpenGL counts rows from the bottom, so the top row is SIDE - 1. The red strip covers the top
    // 8 rows only, and finding it there shows that the picture is not upside down.
    glReadPixels(0, SIDE - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &topLeft);
    EXPECT_EQ(topLeft.argb(), 0xFFFF0000);

    // Moving something invisible leaves the picture as it is, so no frame is due. Each of the
    // changes below is due exactly once: the second call finds nothing new.
    hidden->setX(9);
    EXPECT_FALSE(drawFrame());
    const std::function<void()> changes[] = {[&] { quad->setAlpha(0.5); }, [&] { field->setText("い"); },
                                             [&] { stage().setColor(0x000001); }, [&] { renderer.invalidate(); }};
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(drawFrame());
        EXPECT_FALSE(drawFrame());
    }
}

TEST_F(RendererTest, BatchingAloneSeesTheSameChangesAndLeavesTheSurface) {
    const auto cornerPixel = [] {
        Bitmap::Pixel pixel;
        glReadPixels(0, SIDE - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel.argb();
    };
    const auto before = cornerPixel();
    auto quad = show<Quad>(SIDE, SIDE, 0xFF0000);
    // `batchFrame` prepares the frame and reports a change as `drawFrame` does, but leaves the
    // surface's pixels alone. Both compare with the same last state, so a change taken by one is
    // no longer news to the other.
    EXPECT_TRUE(renderer.batchFrame(stage(), SIDE, SIDE));
    EXPECT_EQ(cornerPixel(), before);
    EXPECT_FALSE(renderer.batchFrame(stage(), SIDE, SIDE));

    quad->setAlpha(0.5);
    EXPECT_TRUE(renderer.batchFrame(stage(), SIDE, SIDE));
    EXPECT_FALSE(drawFrame()) << "what was batched counts as shown";
}

TEST_F(RendererTest, AKeptSurfaceIsDrawnAgainOnlyWhereThePictureChangesAndLooksAsIfDrawnWhole) {
    // Reads row by row from the top down, because `glReadPixels` would deliver the bottom row
    // first.
    const auto surface = [] {
        Bitmap picture(SIDE, SIDE);
        for (int y = 0; y < SIDE; ++y)
            glReadPixels(0, SIDE - 1 - y, SIDE, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.at(0, y));
        return picture;
    };
    // The same surface drawn whole; a capture, off screen, may round a blend otherwise.
    const auto drawnWhole = [&] {
        renderer.invalidate();
        EXPECT_TRUE(drawFrame());
        return surface();
    };
    renderer.setSurfaceKeepsPicture(true);
    stage().setColor(0x204060);
    // Half clear objects overlap on purpose: drawing them again over their old pixels, without
    // first restoring what lies beneath, would visibly add up.
    auto under = show<Quad>(40, 40, 0xFF8000);
    under->setAlpha(0.6);
    auto blinking = show<TextField>(30, 20, "あ");
    blinking->setPosition(30, 30);
    auto over = show<Quad>(16, 16, 0x00FF80);
    over->setPosition(24, 24);
    over->setAlpha(0.5);
    auto clipped = show<Quad>(20, 20, 0x8000FF);
    clipped->setPosition(40, 4);
    clipped->setClipRect(Rectangle{0, 0, 10, 10});
    auto corner = show<Quad>(4, 4, 0xFFFFFF);
    corner->setPosition(58, 58);
    ASSERT_TRUE(drawFrame());

    // Each change, drawn on what the surface showed, gives the picture that drawing all of it gives.
    const std::function<void()> changes[] = {
        [&] { blinking->setVisible(false); }, [&] { blinking->setVisible(true); },
        [&] { under->setAlpha(0.3); },        [&] { over->setX(2); },
        [&] { clipped->setY(40); },           [&] { show<Quad>(4, 4); },
        [&] { over->removeFromParent(); },    [&] { under->setBlendMode(BlendMode::ADD); },
        [&] { stage().setColor(0x000001); },
    };
    for (std::size_t change = 0; change < std::size(changes); ++change) {
        changes[change]();
        ASSERT_TRUE(drawFrame());
        const Bitmap drawn = surface();
        // `drawn` has to be read before `drawnWhole` paints the surface anew. That full drawing is
        // also the picture on which the next change builds.
        EXPECT_EQ(drawn, drawnWhole()) << "change " << change;
    }

    // And only there: what lies apart from the blinking text and the corner, between them too, is left as it was.
    const Bitmap withText = surface();
    // Painted over the surface without the renderer's knowledge, this green marks each pixel that
    // the next frame leaves alone. The scissor test is switched off because it would limit the
    // clearing to a part.
    constexpr std::uint32_t MARK = 0xFF00FF00;
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    blinking->setVisible(false);
    corner->setColor(0x0000FF);
    ASSERT_TRUE(drawFrame());
    const Bitmap drawn = surface();
    const Bitmap whole = drawnWhole();
    EXPECT_EQ(drawn.pixel(2, 60), MARK);
    EXPECT_EQ(drawn.pixel(60, 2), MARK);
    // This point lies between the text and the corner, so the two changes must not be joined into
    // one large rectangle.
    EXPECT_EQ(drawn.pixel(52, 54), MARK);
    EXPECT_NE(whole.pixel(2, 60), MARK) << "after being uncovered, all of it";
    int changedPixels = 0;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            if (withText.pixel(x, y) != whole.pixel(x, y)) ++changedPixels;
            // A pixel that differs between the two pictures must have been drawn again. The others
            // may keep the mark, but if they were drawn, they must be right.
            if (withText.pixel(x, y) != whole.pixel(x, y) || drawn.pixel(x, y) != MARK)
                ASSERT_EQ(drawn.pixel(x, y), whole.pixel(x, y)) << x << ", " << y;
        }
    }
    // The corner accounts for 16 pixels; more than 10 others must come from the text, or the test
    // would hardly cover it.
    EXPECT_GT(changedPixels, 10 + 16);
}

TEST_F(RendererTest, ASheetOfCoverageLooksExactlyAsTheSameWhitePictureInColour) {
    Bitmap shape(12, 10, 0x00FFFFFF);
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x)
            shape.at(x, y).alpha = static_cast<std::uint8_t>((x * 37 + y * 91) % 256);
    const auto coverage = TextureSheet::ofCoverage(16, 16);
    coverage->write(shape, 3, 2);
    const Rectangle placed = shape.rect().translated({3, 2});
    EXPECT_EQ(Texture(coverage, placed, 1).toBitmap(), Texture::fromBitmap(shape)->toBitmap());
    EXPECT_THAT([&] { coverage->write(Bitmap(2, 2, 0x80FF0000), 0, 0); }, testing::Throws<ArgumentError>());

    // Turned, stretched and tinted, smoothly and not, in the renderer for tests and in a window's.
    Bitmap inColour(16, 16);
    // At the same place in a sheet of the same size, so that both textures use the same
    // coordinates and differ in nothing but the kind of sheet.
    inColour.copyPixels(shape, shape.rect(), 3, 2);
    const auto colourSheet = std::make_shared<TextureSheet>(inColour);
    auto image = show<Image>(std::make_shared<Texture>(coverage, placed, 1));
    image->setPosition(30, 4);
    image->setScale(3.7);
    image->setRotation(0.3);
    image->setColor(0x40C080);
    Renderer windows(UploadedPixels::DROPPED);
    // Each round draws the coverage in both renderers and then the coloured sheet. All three
    // pictures must be equal to the last bit, not just close.
    for (const TextureSmoothing smoothing : {TextureSmoothing::BILINEAR, TextureSmoothing::NONE}) {
        image->setSmoothing(smoothing);
        image->setTexture(std::make_shared<Texture>(coverage, placed, 1));
        const Bitmap drawn = shot();
        EXPECT_EQ(windows.capture(stage()), drawn);
        image->setTexture(std::make_shared<Texture>(colourSheet, placed, 1));
        EXPECT_EQ(shot(), drawn) << static_cast<int>(smoothing);
    }
}

TEST_F(RendererTest, AWindowsRendererLetsGoOfUploadedPixelsAndGlyphsButGlyphsStayWritable) {
    Renderer windows(UploadedPixels::DROPPED);
    auto picture = show<Image>(Texture::fromColor(8, 8, 0xFF00FF00));
    auto field = show<TextField>(60, 30, "あ");
    field->setY(30);
    field->setFontSize(15);
    const TextureSheet& sheet = *picture->texture()->sheet();
    // Taken while the glyphs' pixels are still in memory, to compare with a drawing made after
    // they have gone.
    const Bitmap stamped = field->drawToBitmap(2);
    EXPECT_TRUE(renderer.drawFrame(stage(), SIDE, SIDE));
    EXPECT_TRUE(sheet.hasPixels()) << "a renderer for tests keeps them";

    EXPECT_TRUE(windows.drawFrame(stage(), SIDE, SIDE));
    EXPECT_FALSE(sheet.hasPixels());
    // The size outlives the pixels. Reading the picture itself is refused with an exception
    // instead of giving an empty bitmap.
    EXPECT_EQ(sheet.width(), 8);
    EXPECT_THAT([&] { picture->texture()->toBitmap(); }, testing::Throws<IllegalOperationError>());
    EXPECT_EQ(field->drawToBitmap(2), stamped) << "glyphs whose sheet has gone are drawn afresh";

    // Glyphs written since come to the graphics card piece by piece, and then leave memory as well.
    for (const std::string_view text : {"国あ", "国語あ"}) {
        field->setText(std::string(text));
        const Bitmap expected = shot();
        const Bitmap drawn = windows.capture(stage());
        EXPECT_EQ(drawn.pixel(4, 4), 0xFF00FF00) << "the graphics card still has them";
        EXPECT_EQ(drawn, expected) << text;
    }
}

TEST_F(RendererTest, KeptProgramsDrawAsCompiledOnesAndThoseThatDoNotFitAreCompiledAnew) {
    auto picture = show<Image>(Texture::fromColor(8, 8, 0xFF00FF00));
    picture->setScale(3.5);
    auto quad = show<Quad>(16, 16, 0x80FF0000);
    quad->setPosition(20, 30);
    const Bitmap compiled = shot();
    const TemporaryDirectory cache;
    // Each call makes a new renderer, so what it reuses can only come from the cache directory.
    // The image needs the textured program and the quad the plain one, hence two files.
    const auto keptShot = [&] { return Renderer(UploadedPixels::KEPT, cache.path()).capture(stage()); };
    EXPECT_EQ(keptShot(), compiled);
    const std::vector<FilePath> kept = Files::list(cache.path());
    ASSERT_EQ(kept.size(), 2u) << "the textured and the plain program";

    // Loaded, they are not written again.
    const auto longAgo = std::filesystem::file_time_type() + std::chrono::hours(24);
    for (const FilePath& file : kept) std::filesystem::last_write_time(file, longAgo);
    EXPECT_EQ(keptShot(), compiled);
    for (const FilePath& file : kept) EXPECT_EQ(std::filesystem::last_write_time(file), longAgo) << file;

    // A program cut short or from elsewhere is compiled as before and kept anew.
    const Bytes whole = Files::read(kept[0]);
    // One file loses its last 64 bytes and the other becomes plain text. The picture must stay the
    // same, the first file must get back its exact bytes, and the last shot draws with the renewed
    // files.
    Files::write(kept[0], ByteView(whole).first(whole.size() - 64));
    Files::writeText(kept[1], "another driver's program");
    EXPECT_EQ(keptShot(), compiled);
    EXPECT_EQ(Files::read(kept[0]), whole);
    EXPECT_NE(Files::readText(kept[1]), "another driver's program");
    EXPECT_EQ(keptShot(), compiled);
}

}  // namespace
}  // namespace platform
