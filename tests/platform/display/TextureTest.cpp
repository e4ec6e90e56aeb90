/*
 * Takes pictures from PNG bytes to textures and checks what becomes of them: decoding, pixel art
 * held at its own size, premultiplying, blurring, ellipses, atlases and sheets of coverage.
 * Expected values are worked out in the test itself, either by a slow and plain method or from a
 * picture whose pixels are known, and then compared exactly. DrawnArt gives the pixel art tests a
 * small picture and its enlarged drawing, and fillEllipseByHypot is the measure for the ellipse
 * that Bitmap fills. Damaged input is expected to throw FormatError, in most cases with the name
 * of its file in the message.
 */
#include <cmath>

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
    // A PNG ends with an IEND chunk of 12 bytes, and the 4 bytes before it are the checksum of the
    // previous chunk. The byte 20 from the end therefore lies in that chunk's data, so the file
    // keeps its length and its structure and only its content is wrong.
    flipped[png.size() - 20] ^= 0xFF;
    // Four kinds of damage: nothing at all, no PNG signature, an end cut off beyond the IEND
    // chunk, and one wrong byte in a file that is otherwise whole.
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
    // Queued behind the eight good jobs but taken before them, so a job has to give its own result
    // whatever the order of the calls to take().
    PictureDecoder::Job damaged = decoder.decode(Bytes(png.begin(), png.end() - 30), "img/bad.png", 1);
    PictureDecoder::Job unknown = decoder.decode(toBytes("not a picture"), "img/what.png", 1);

    EXPECT_THAT([&] { damaged.take(); }, ThrowsMessage<FormatError>(HasSubstr("img/bad.png")));
    // No size can be read from bytes that are no PNG, so the count of pixels is 0 instead of an
    // error; the error comes with take().
    EXPECT_EQ(unknown.pixels(), 0);
    EXPECT_THROW(unknown.take(), FormatError);
    // The sheet holds premultiplied pixels, so the expected picture is converted too. The PNG was
    // encoded before this and still holds the plain colours.
    picture.premultiply();
    for (PictureDecoder::Job& job : jobs) {
        EXPECT_EQ(job.pixels(), 600);
        const TexturePtr texture = job.take();
        // 30 pixels at a scale of 2 are 15 units wide, while the sheet below keeps all 30 by 20
        // pixels, the 600 that the job counts.
        EXPECT_EQ(texture->width(), 15);
        EXPECT_EQ(texture->sheet()->premultipliedPixels(), picture);
    }
}

/// Cells of 2 by 2 squares of 2 pixels, 6 pixels apart from 1 pixel in, each with a border that repeats its edges, as
/// pixel art is drawn twice as large; and the art itself, a pixel a square.
struct DrawnArt {
    static constexpr PixelArtGrid GRID{.zoom = 2, .cell = 4, .pitch = 6, .margin = 1};
    Bitmap art{5, 5};
    // 13 is the margin of 1 and two pitches of 6: column 0 is border, 1 to 4 the first cell, 5 and
    // 6 border, 7 to 10 the second cell, 11 and 12 border. The art needs only 5, as its cells
    // start at 0 and 3 and its row and column 2 are a gap that is never drawn.
    Bitmap drawn{13, 13};

    DrawnArt() {
        // Going right moves 3 places through these five and going down moves 1, so neighbouring
        // squares always differ and a square read from the wrong place shows. The clear colour
        // falls on art pixel (1, 4), for one, which is drawn at x 3 to 4 and y 9 to 10; the cases
        // of the next test rely on that.
        const std::uint32_t colours[] = {0xFF204080, 0x80FF0000, 0x00000000, 0xFF00FF00, 0xFFFFFFFF};
        for (int y = 0; y < art.height(); ++y)
            for (int x = 0; x < art.width(); ++x) art.setPixel(x, y, colours[(x * 3 + y) % 5]);
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                // A border pixel repeats the edge of the cell before it, or after it at the start.
                const int cellX = std::clamp((x - 1) / 6, 0, 1);
                const int cellY = std::clamp((y - 1) / 6, 0, 1);
                // The clamp is what repeats the edges. For x = 6, cellX is 0 and 5 is clamped to
                // 3, so the border takes art column 1; for x = 7, cellX is 1 and inX is 0, which
                // gives art column 3.
                const int inX = std::clamp(x - 1 - cellX * 6, 0, 3);
                const int inY = std::clamp(y - 1 - cellY * 6, 0, 3);
                drawn.setPixel(x, y, art.pixel(cellX * 3 + inX / 2, cellY * 3 + inY / 2));
            }
        }
    }
};

TEST_F(TextureTest, PixelArtOnItsGridIsReadAtItsOwnSize) {
    const DrawnArt sample;
    const auto art = Bitmap::decodePixelArtPng(sample.drawn.encodePng(), DrawnArt::GRID);
    ASSERT_TRUE(art);
    EXPECT_EQ(art->width, 13);
    EXPECT_EQ(art->height, 13);
    ASSERT_EQ(art->pixels.width(), 6);
    // Cell by cell, because the decoded picture is 6 wide and the art 5, and what lies in the gaps
    // between cells is left open. Cell 3, for example, is the 2 by 2 pixels at (3, 3) in both.
    for (int cell = 0; cell < 4; ++cell) {
        const int x = cell % 2 * 3;
        const int y = cell / 2 * 3;
        EXPECT_EQ(art->pixels.cropped({double(x), double(y), 2, 2}), sample.art.cropped({double(x), double(y), 2, 2}))
            << cell;
    }

    // Borders and clear pixels may hold anything; a square of a cell holds one colour, or the picture is no such art.
    struct Case {
        const char* what;
        int x, y;
        std::uint32_t argb;
        PixelArtGrid grid;
        bool isArt;
    };
    const Case cases[] = {
        {"a border pixel", 6, 3, 0xFF123456, DrawnArt::GRID, true},
        {"a clear pixel of another colour", 4, 10, 0x00FFFFFF, DrawnArt::GRID, true},
        {"a pixel of a cell's square", 8, 2, 0xFF123456, DrawnArt::GRID, false},
        {"a pixel of the last row of a cell", 4, 10, 0xFF123456, DrawnArt::GRID, false},
        {"a grid whose cells are no whole squares", 0, 0, 0, {.zoom = 2, .cell = 3, .pitch = 6, .margin = 1}, false},
    };
    for (const Case& change : cases) {
        Bitmap drawn = sample.drawn;
        // An argb of 0 leaves the picture as it was, so the last case fails by its grid alone: a
        // cell of 3 pixels cannot be divided into squares of 2.
        if (change.argb) drawn.setPixel(change.x, change.y, change.argb);
        EXPECT_EQ(Bitmap::decodePixelArtPng(drawn.encodePng(), change.grid).has_value(), change.isArt) << change.what;
    }
    // Bytes that are no picture give an empty result here and no exception;
    // Texture::fromPixelArtPng, in the next test, is the one that throws for them.
    EXPECT_FALSE(Bitmap::decodePixelArtPng(toBytes("not a picture"), DrawnArt::GRID));
}

TEST_F(TextureTest, PixelArtIsHeldSmallButDrawnAndCutAsBeforeAndAnyOtherPictureAsAlways) {
    const DrawnArt sample;
    const TexturePtr whole = Texture::fromPng(sample.drawn.encodePng(), "img/art.png", 2);
    const TexturePtr small = Texture::fromPixelArtPng(sample.drawn.encodePng(), "img/art.png", 2, DrawnArt::GRID);
    EXPECT_EQ(small->sheet()->width(), 6);
    EXPECT_TRUE(small->isPixelArt());
    EXPECT_EQ(small->width(), whole->width());
    EXPECT_EQ(small->height(), whole->height());
    // The cells, in units: half a unit in, three apart.
    const Rectangle cell{3.5, 0.5, 2, 2};
    // At a scale of 2 this cell is the 4 by 4 pixels at (7, 1) of the drawing. The small texture
    // holds it as 2 by 2, so its pixels have to be doubled without smoothing before the two can be
    // equal.
    EXPECT_EQ(small->subTexture(cell)->toBitmap().resized(4, 4, false), whole->subTexture(cell)->toBitmap());

    Bitmap notArt = sample.drawn;
    // Pixel (8, 2) shares its square with (7, 1), (8, 1) and (7, 2), which stay white. One square
    // of two colours is enough for the whole picture to be kept at its full 13 pixels.
    notArt.setPixel(8, 2, 0xFF123456);
    const TexturePtr kept = Texture::fromPixelArtPng(notArt.encodePng(), "img/art.png", 2, DrawnArt::GRID);
    EXPECT_EQ(kept->sheet()->width(), 13);
    EXPECT_FALSE(kept->isPixelArt());
    EXPECT_THAT([&] { Texture::fromPixelArtPng(toBytes("not a picture"), "img/bad.png", 2, DrawnArt::GRID); },
                ThrowsMessage<FormatError>(HasSubstr("img/bad.png")));
}

TEST_F(TextureTest, PremultiplyingGivesEachPixelAsItWouldAlone) {
    // Runs of clear, opaque and half-clear pixels, cut by the edges of the blocks that go at once, and a ragged end.
    Bitmap picture(36, 3);
    // The clear colour carries red, green and blue on purpose: premultiplying has to bring them to
    // 0, which a shortcut that skips clear pixels would miss. Runs are 12 pixels long and each row
    // starts one colour further on, so x = 24 in row 1 is (2 + 1) % 3 = 0, clear again.
    const std::uint32_t colours[] = {0x00FF8040, 0xFF123456, 0x80FF8040};
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) picture.setPixel(x, y, colours[(x / 12 + y) % 3]);
    }
    picture.setPixel(16, 0, 0xFF00FF00);
    // Copied before premultiply(), which changes the picture in place.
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
    // Holds for fully clear pixels as well, which began as FF8040. A blur that averaged colours
    // without weighing them by opacity would bring that orange into the shadow.
    for (const Bitmap::Pixel pixel : shadow.pixels()) EXPECT_EQ(pixel.argb() & 0xFFFFFF, 0u) << pixel.argb();
}

/// An ellipse as it was first drawn: `hypot` for each of the 16 samples of every pixel near the box.
void fillEllipseByHypot(Bitmap& bitmap, const Rectangle& box, std::uint32_t argb) {
    // One pixel more on each side takes in samples at the very edge, and the intersection keeps
    // at(x, y) inside the bitmap. A box that lies wholly outside, such as {-100, 5, 90, 9}, leaves
    // an empty area and draws nothing.
    const Rectangle area = box.inflated(1, 1).rounded().intersection(bitmap.rect());
    if (area.isEmpty()) return;
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
        for (int x = static_cast<int>(area.x); x < area.right(); ++x) {
            int inside = 0;
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 4; ++column) {
                    const Point offset = Point{x + (column + 0.5) / 4, y + (row + 0.5) / 4} - box.center();
                    // Dividing by the sides turns the ellipse into a circle of radius 0.5. With a
                    // width of 0 the quotient is infinite, or NaN for a sample right at the
                    // middle, and neither is <= 0.5, so such a box covers nothing.
                    if (std::hypot(offset.x / box.width, offset.y / box.height) <= 0.5) ++inside;
                }
            }
            Bitmap::Pixel ink = Bitmap::Pixel::fromArgb(argb);
            // Rounds halves up: an alpha of 0x80 with 4 samples inside gives 32, and an alpha of 1
            // gives 1 from 8 samples on but 0 for 7. The colour 0x01000000 in the test below is
            // sensitive to just that step.
            ink.alpha = static_cast<std::uint8_t>(std::lround(ink.alpha * (static_cast<double>(inside) / 16)));
            bitmap.at(x, y) = ink.over(bitmap.at(x, y));
        }
    }
}

TEST_F(TextureTest, AnEllipseCoversEachPixelAsItsSixteenSamplesDecide) {
    // A battle's shadow, fractional places and sides, thin and wide, clipped at every edge, empty and tiny boxes, one
    // with a sample that the sum of the squares alone would leave out, one of no width with a sample at its middle,
    // then a sweep of places and sides.
    std::vector<Rectangle> boxes = {{10, 10, 40, 10},       {2.5, 3.25, 17.75, 9.5},
                                    {-6, -4, 20, 14},       {20, 12, 30, 30},
                                    {0, 0, 64, 40},         {5, 5, 0.5, 30},
                                    {0, 18, 64, 1},         {8, 8, 0, 6},
                                    {3.4, 3.4, 0.3, 0.3},   {-100, 5, 90, 9},
                                    {1.125, 1.875, 7, 7},   {31.5, -2.5, 3, 44.25},
                                    {0.1, 0.2, 63.7, 39.6}, {1.125, 1.8125, 4.875, 8.125},
                                    {8.125, 8, 0, 6}};
    // Runs from a box of 3 by 2 outside the top left corner to one of 57.87 by 37.99 that passes
    // the right and bottom edges.
    for (int step = 0; step < 60; ++step)
        boxes.push_back({step * 0.37 - 4, step * 0.29 - 3, 3 + step * 0.93, 2 + step * 0.61});
    for (const std::uint32_t colour : {0xFFFFFFFFu, 0x4D000000u, 0x80FF8040u, 0x01000000u}) {
        for (const std::uint32_t ground : {0x00000000u, 0x80123456u}) {
            for (const Rectangle& box : boxes) {
                Bitmap expected(64, 40, ground);
                // One pixel of another colour in an even ground, so a fill that reuses its result
                // along a run of equal pixels must still look at what lies beneath each one.
                expected.setPixel(20, 15, 0xFF00FF00);
                Bitmap drawn = expected;
                fillEllipseByHypot(expected, box, colour);
                drawn.fillEllipse(box, colour);
                EXPECT_EQ(drawn, expected) << box.x << ", " << box.y << ", " << box.width << " by " << box.height
                                           << " in " << std::hex << colour << " over " << ground;
            }
        }
    }
}

TEST_F(TextureTest, AnAtlasGivesFramesWithTheirScaleSamplingAndGrid) {
    Bitmap sheet(32, 16);
    sheet.setPixel(18, 2, 0xFFFF0000);
    const auto atlas = TextureAtlas::parse(Texture::fromBitmap(sheet, 2), R"(<TextureAtlas imagePath="menu.png">
        <SubTexture name="window" x="0" y="0" width="16" height="12" grid="4 4 8 2"/>
        <SubTexture name="coin" x="16" y="0" width="8" height="8" scale="1" sampling="nearest"/>
        </TextureAtlas>)",
                                           "menu.xml");
    const TexturePtr window = atlas->getTexture("window");
    EXPECT_EQ(window->height(), 6);
    // The grid is written in pixels and read in units: 4 4 8 2 at a scale of 2 becomes 2, 2, 4, 1.
    EXPECT_EQ(window->sliceGrid(), (Rectangle{2, 2, 4, 1}));
    EXPECT_FALSE(window->isPixelArt());

    // The coin has a scale of its own, 1, so (2, 2) within it is sheet pixel (18, 2), the red one.
    // The late region below counts in the atlas's scale of 2, and its (9, 1) is the same pixel.
    const TexturePtr corner = atlas->getTexture("coin")->subTexture({2, 2, 1, 1});
    atlas->addRegion("late", {9, 1, 1, 1});
    EXPECT_EQ(atlas->getTexture("late")->toBitmap().pixel(0, 0), 0xFFFF0000);
    // Textures handed out earlier outlive the atlas: the corner can still be read and keeps its
    // nearest sampling. Asking the disposed atlas for a frame gives a texture that is not null and
    // records a defect with the frame's name.
    atlas->dispose();
    EXPECT_TRUE(corner->isPixelArt());
    EXPECT_EQ(corner->toBitmap(), Bitmap(1, 1, 0xFFFF0000));

    EXPECT_NE(atlas->requireTexture("coin"), nullptr);
    EXPECT_THAT(defects, testing::ElementsAre(HasSubstr("coin")));
}

TEST_F(TextureTest, AnUnsoundAtlasIsNamed) {
    // The first frame is never closed, the second has no height, the third ends at 6 + 4 = 10 on a
    // sheet 8 wide, and the grid of the fourth reaches 3 + 2 = 5 in a frame of 4.
    for (const char* frame : {R"(<SubTexture name="a" x="0")", R"(<SubTexture name="a" x="0" y="0" width="4"/>)",
                              R"(<SubTexture name="a" x="6" y="0" width="4" height="4"/>)",
                              R"(<SubTexture name="a" x="0" y="0" width="4" height="4" grid="3 3 2 2"/>)",
                              // One byte flipped: a frame by another element's name, and a name that is no text.
                              R"(<SubTexture name="a" x="0" y="0" width="4" height="4"/><SubTexturu name="b" x="0" )"
                              R"(y="0" width="4" height="4"/>)",
                              "<SubTexture name=\"a\xE1\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>",
                              R"(<SubTexture name="a" x="0" y="0" width="4" height="4"><Grid/></SubTexture>)",
                              R"(<SubTexture name="a" x="0" y="0" width="4" height="4"/>a)",
                              R"(<SubTexture name="a" x="0" y="0" width="4" height="4" sampling="neArest"/>)"}) {
        const std::string xml = std::string(R"(<TextureAtlas imagePath="menu.png">)") + frame + "</TextureAtlas>";
        EXPECT_THAT([&] { TextureAtlas::parse(Texture::fromColor(8, 8), xml, "menu.xml"); },
                    ThrowsMessage<FormatError>(HasSubstr("menu.xml")));
    }
    // The description itself: its picture's name misspelt or left out, or bytes after its end.
    const std::string frame = R"(<SubTexture name="a" x="0" y="0" width="4" height="4"/>)";
    for (const std::string& xml : {R"(<TextureAtlas imagePatH="menu.png">)" + frame + "</TextureAtlas>",
                                   "<TextureAtlas>" + frame + "</TextureAtlas>",
                                   R"(<TextureAtlas imagePath="menU.png">)" + frame + "</TextureAtlas>",
                                   R"(<TextureAtlas imagePath="menu.png">)" + frame + "</TextureAtlas>\nq]Zs"}) {
        EXPECT_THAT([&] { TextureAtlas::parse(Texture::fromColor(8, 8), xml, "menu.xml"); },
                    ThrowsMessage<FormatError>(HasSubstr("menu.xml")))
            << xml;
    }
    // The counterpart to the cases above: a line break after the end is accepted, and the same
    // frame gives its texture once the rest is in order.
    EXPECT_NE(TextureAtlas::parse(Texture::fromColor(8, 8),
                                  R"(<TextureAtlas imagePath="menu.png">)" + frame + "</TextureAtlas>\n", "menu.xml")
                  ->getTexture("a"),
              nullptr);
}

TEST_F(TextureTest, ASheetOfCoverageGivesItsWritesAsABandAndOnceDroppedPieceByPiece) {
    struct Taken {
        Rectangle area;
        std::vector<std::uint8_t> rows;
    };
    const auto takeSince = [](const TextureSheet& sheet, int revision) {
        std::vector<Taken> taken;
        sheet.forEachWriteSince(revision, [&](const Rectangle& area, const std::uint8_t* rows) {
            // A byte for each pixel, row after row without padding, so width times height is the
            // length to copy.
            taken.push_back({area, {rows, rows + static_cast<std::ptrdiff_t>(area.width * area.height)}});
        });
        return taken;
    };
    // White with opacities that count up from firstAlpha, so each byte tells which pixel it came
    // from: white(2, 2, 10) holds 10, 11 in its first row and 12, 13 in its second.
    const auto white = [](int width, int height, std::uint8_t firstAlpha) {
        Bitmap shape(width, height, 0x00FFFFFF);
        for (std::size_t i = 0; i < shape.pixels().size(); ++i)
            shape.pixels()[i].alpha = static_cast<std::uint8_t>(firstAlpha + i);
        return shape;
    };
    const auto sheet = TextureSheet::ofCoverage(8, 6);
    sheet->write(white(2, 2, 10), 1, 1);
    sheet->write(white(3, 1, 20), 4, 3);
    auto band = takeSince(*sheet, 0);
    ASSERT_EQ(band.size(), 1u);
    // The writes cover rows 1 to 2 and row 3. While the sheet has its pixels it gives one area
    // over its full width, so a pixel is found at (y - 1) * 8 + x: 12, written at (1, 2), is byte
    // 9.
    EXPECT_EQ(band[0].area, (Rectangle{0, 1, 8, 3})) << "whole rows round both";
    EXPECT_EQ(band[0].rows[1], 10);
    EXPECT_EQ(band[0].rows[8 + 1], 12);
    EXPECT_EQ(band[0].rows[2 * 8 + 4], 20);
    EXPECT_TRUE(takeSince(*sheet, 2).empty());

    sheet->dropPixels();
    EXPECT_FALSE(sheet->hasPixels());
    EXPECT_TRUE(sheet->coverage().empty());
    EXPECT_THAT([&] { Texture(sheet, {1, 1, 2, 2}, 1).toBitmap(); }, testing::Throws<IllegalOperationError>());
    sheet->write(white(2, 1, 30), 0, 5);
    // A sheet of coverage keeps opacity only, so a red pixel is refused. The refusal must come
    // before anything is recorded: revision 4 counts the two writes before the drop and the two
    // accepted after it.
    EXPECT_THAT([&] { sheet->write(Bitmap(1, 1, 0x80FF0000), 0, 0); }, testing::Throws<ArgumentError>());
    // Its opacities are 40 to 42 and 43 to 45. The upper row lies at y = -1 and the third column
    // at x = 8, so only 43 and 44 remain, at (6, 0).
    sheet->write(white(3, 2, 40), 6, -1);  // Past two edges.
    EXPECT_EQ(sheet->revision(), 4);
    const auto pieces = takeSince(*sheet, 2);
    ASSERT_EQ(pieces.size(), 2u) << "the refused write left nothing";
    EXPECT_EQ(pieces[0].area, (Rectangle{0, 5, 2, 1}));
    EXPECT_EQ(pieces[0].rows, (std::vector<std::uint8_t>{30, 31}));
    EXPECT_EQ(pieces[1].area, (Rectangle{6, 0, 2, 1}));
    EXPECT_EQ(pieces[1].rows, (std::vector<std::uint8_t>{43, 44}));
    EXPECT_EQ(takeSince(*sheet, 3).size(), 1u);

    sheet->dropPixels();
    EXPECT_TRUE(takeSince(*sheet, 4).empty()) << "the renderer has them now";
    // Dropping also lets go of the pieces written since the last drop. Revision 4 misses nothing
    // and gets an empty answer, while revision 2 misses writes that can no longer be given, which
    // has to be an error and not silence.
    EXPECT_THAT([&] { takeSince(*sheet, 2); }, testing::Throws<IllegalOperationError>()) << "and no other can";
}

}  // namespace
}  // namespace platform
