/*
 * Draws pictures from small pixel and SVG sources and packs pictures into an atlas. The drawing
 * tests put files into the art folder, let a PictureFolder draw them inside a job, and compare the
 * pixels as rows of letters or the error as a whole. The packing tests build their bitmaps in
 * memory, then follow the atlas description back to the pixels, by hand or through the game's own
 * TextureAtlas, to show that nothing of a picture is lost on the way.
 */
#include "bake/BakeFixture.h"
#include "bake/picture/PackedAtlas.h"
#include "bake/picture/PictureFolder.h"
#include "platform/display/texture/TextureAtlas.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

// Colours are written with the opacity in the top byte, then red, green and blue.
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;

class PictureTest : public BakeFixture {
protected:
    PictureTest() {
        put("art/palette.txt", "r ff0000  # red\nb 0000ff\n");
        // A file whose name starts with an underscore can be used by others but yields no picture
        // itself. The tests count on that when they take picture 0 for the result, or expect three
        // pictures from a.svg.
        put("art/_parts.px", "corner 2x2\nr b\nr .\n\ndot 1x1\nb\n");
    }

    static std::vector<Picture> drawFolder(JobContext& job) {
        PictureFolder folder(job);
        folder.addFolder("art");
        return folder.drawAll();
    }

    std::vector<Picture> pictures() const {
        std::vector<Picture> result;
        runJob([&](JobContext& job) { result = drawFolder(job); });
        return result;
    }

    /// The rows in palette letters, each ended by "/".
    static std::string letters(const Bitmap& bitmap) {
        const std::map<std::uint32_t, char> names = {{RED, 'r'}, {BLUE, 'b'}, {0, '.'}};
        std::string text;
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                // A colour outside the three becomes a question mark, so a wrong blend shows up as
                // a readable difference instead of an exception.
                text += names.contains(bitmap.pixel(x, y)) ? names.at(bitmap.pixel(x, y)) : '?';
            }
            text += '/';
        }
        return text;
    }
};

TEST_F(PictureTest, DerivesPixelGrids) {
    // The steps of a recipe work from left to right on the whole picture so far: after "overlay
    // dot" the first row is bb, and "mirror" then turns both rows. A recolouring swaps its letters
    // at once, so r and b change places. A shift keeps the size and drops what leaves it. A crop
    // may reach outside and so add clear pixels. An outline stays within the picture, while a rim
    // makes it one pixel larger on every side; neither fills the corners.
    const std::pair<std::string, std::string> cases[] = {
        {"corner", "rb/r./"},
        {"corner mirror", "br/.r/"},
        {"corner flip", "r./rb/"},
        {"corner turn", "rr/.b/"},
        {"corner recolour rb>br", "br/b./"},
        {"corner overlay dot mirror", "bb/.r/"},
        {"corner underlay dot underlay dot 1 1", "rb/rb/"},
        {"corner shift -1 1", "../b./"},
        {"dot crop -1 -1 3 2 outline r", ".r./rbr/"},
        {"dot rim r", ".r./rbr/.r./"},
        {"dot scale 2", "bb/bb/"},
    };
    for (const auto& [recipe, expected] : cases) {
        put("art/a.px", "use _parts.px\nzoom 1\nresult = " + recipe);
        EXPECT_EQ(letters(pictures().at(0).bitmap), expected) << recipe;
    }
}

TEST_F(PictureTest, SvgFramesShareDefinitionsAndEmbedSharpPixels) {
    put("art/_theme.svg",
        R"(<svg><style>.hot{fill:#f00}</style><rect id="bar" class="hot" width="1" height=".5"/></svg>)");
    // One unit becomes two pixels here, so the width of 1.5 gives 3 pixels and the grid ".5 0 .5
    // 1" becomes 1, 0, 1, 2. The bar of 1 by .5 fills two pixels of the first row. Each pixel of
    // "corner" is stretched to a sharp block of 2 by 2. The veil is a single pixel with half
    // opacity, 0x80, and its blue stays at the full FF.
    put("art/a.svg", R"(<svg><include href="_theme.svg"/>
        <svg id="smooth" width="1.5" height="1" data-grid=".5 0 .5 1"><use href="#bar"/></svg>
        <svg id="pixels" width="2" height="2"><image href="_parts.px#corner"/></svg>
        <svg id="veil" width=".5" height=".5"><rect width="1" height="1" fill="#00f" opacity=".5"/></svg></svg>)");
    const auto drawn = pictures();
    ASSERT_EQ(drawn.size(), 3U);
    EXPECT_EQ(letters(drawn[0].bitmap), "rr./.../");
    EXPECT_EQ(drawn[0].grid, (Rectangle{1, 0, 1, 2}));
    EXPECT_EQ(letters(drawn[1].bitmap), "rrbb/rrbb/rr../rr../");
    EXPECT_EQ(drawn[2].bitmap.pixel(0, 0), 0x800000FFU);
}

TEST_F(PictureTest, FaultsNameTheirFileAndLine) {
    // The whole message is compared. A fault in a row names that row, while a grid with too few
    // rows names the line of its heading, which is 2 in the second case because of the blank line
    // before it.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"a.px", "a 2x2\nrr\nr\n", "3: the row has 1 pixels instead of 2"},
        {"a.px", "\na 2x2\nrr\n", "2: the grid has 1 rows instead of 2"},
        {"a.px", "a 1x1\nz\n", "2: the palette has no colour 'z'"},
        {"a.px", "a 1x1\nr\nb = a overlay hat", "3: there is no picture \"hat\""},
        {"a.px", "a 1x1\nr\nb = a shift 1", "3: the line ends too early"},
        {"a.px", "a 1x1\nr\na = a", "3: \"a\" is already drawn at line 1"},
        {"a.px", "use a.px", "1: art/a.px ends up using itself"},
        {"a.svg", "<svg>\n<rect fill='url(#gold)'/></svg>", "2: nothing has the id \"gold\""},
        {"a.svg", "<svg>\n\n<image href='no.px#a'/></svg>", "3: there is no file art/no.px"},
        {"a.svg", "<svg>\n<g></svg>", "2: Start-end tags mismatch"},
    };
    for (const auto& [file, text, expected] : cases) {
        put("art/" + file, text);
        EXPECT_EQ(errorOf(drawFolder), "content/art/" + file + ":" + expected);
        // The next case may use the other file name, and a faulty a.px left behind would then
        // still be drawn.
        remove(root / "content/art" / file);
    }
}

TEST(PackedAtlasTest, EveryFrameIsWhereTheDescriptionSaysWithItsOwnColourAroundIt) {
    std::vector<Picture> pictures;
    for (int index = 0; index < 20; ++index) {
        // Widths run from 1 to 11 and heights from 1 to 13, and no two of the twenty sizes are
        // alike; picture 1, for instance, is 8 by 6. Each has a colour of its own, one step of
        // blue apart.
        pictures.push_back({std::to_string(index), Bitmap(1 + index * 7 % 11, 1 + index * 5 % 13, RED + index)});
    }
    const PackedAtlas atlas = packAtlas("test", pictures);
    pugi::xml_document description;
    ASSERT_TRUE(description.load_string(atlas.xml.c_str()));

    for (const Picture& picture : pictures) {
        const auto frame = description.document_element().find_child_by_attribute("name", picture.name.c_str());
        const Rectangle area{frame.attribute("x").as_double(), frame.attribute("y").as_double(),
                             frame.attribute("width").as_double(), frame.attribute("height").as_double()};
        // As a picture has one colour throughout, the frame together with a border of one pixel
        // must be a plain rectangle of that colour. This fails if a frame is misplaced, if its
        // border is missing, or if a neighbour reaches into it.
        const Bitmap bled(picture.bitmap.width() + 2, picture.bitmap.height() + 2, picture.bitmap.pixel(0, 0));
        EXPECT_EQ(atlas.image.cropped(area.inflated(1, 1)), bled) << picture.name;
    }
}

/// Squares of `side` pixels, `columns` by `rows`, each of its own colour; the first is clear.
Bitmap squares(int side, int columns, int rows) {
    Bitmap bitmap(side * columns, side * rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = row == 0 ? 1 : 0; column < columns; ++column) {
            // A column adds 0x51 to the blue and a row 0x37 to the green, so the square at column
            // 1 of row 1 is 0xFFFF3751. With up to four columns the blue stays within its byte, at
            // most 0xF3.
            bitmap.fillRect(Rectangle{1.0 * column, 1.0 * row, 1, 1}.scaled(side), RED + column * 0x51 + row * 0x3700);
        }
    }
    return bitmap;
}

/// The frames, as the game reads them.
TextureAtlasPtr load(const PackedAtlas& packed) {
    return TextureAtlas::parse(Texture::fromBitmap(packed.image, PIXELS_PER_UNIT), packed.xml, "test.xml");
}

TEST(PackedAtlasTest, CrispFramesMadeOfSquaresAreStoredAtOnePixelASquareAndLookTheSame) {
    // A line across a square that differs from it in its opacity alone.
    const auto crossed = [](const Rectangle& line) {
        Bitmap bitmap = squares(4, 2, 2);
        bitmap.fillRect(line, bitmap.pixel(4, 0) - 0x01000000);
        return bitmap;
    };
    // The largest square that the whole picture is made of decides the stored size. Squares of 4
    // pixels turn 12 by 8 into 3 by 2 with scale 0.5, and squares of 2 have scale 1. A plain 6 by
    // 8 takes 2, the largest side that divides both. One line across or down a square, however
    // faint, keeps the picture at full size without a scale, and so does a picture that is not
    // crisp.
    const struct {
        Picture picture;
        int storedWidth, storedHeight;
        const char* scale;
    } cases[] = {
        {{.name = "fours", .bitmap = squares(4, 3, 2), .isCrisp = true}, 3, 2, "0.5"},
        {{.name = "twos", .bitmap = squares(2, 4, 2), .isCrisp = true}, 4, 2, "1"},
        {{.name = "narrow", .bitmap = Bitmap(6, 8, BLUE), .isCrisp = true}, 3, 4, "1"},
        {{.name = "striped", .bitmap = crossed({4, 2, 4, 1}), .isCrisp = true}, 8, 8, ""},
        {{.name = "barred", .bitmap = crossed({5, 0, 1, 4}), .isCrisp = true}, 8, 8, ""},
        {{.name = "smooth", .bitmap = squares(4, 2, 2)}, 8, 8, ""},
    };
    std::vector<Picture> pictures;
    for (const auto& each : cases) pictures.push_back(each.picture);
    const PackedAtlas packed = packAtlas("test", pictures);
    pugi::xml_document description;
    ASSERT_TRUE(description.load_string(packed.xml.c_str()));
    const TextureAtlasPtr atlas = load(packed);

    for (const auto& [picture, storedWidth, storedHeight, scale] : cases) {
        const auto element = description.document_element().find_child_by_attribute("name", picture.name.c_str());
        EXPECT_EQ(element.attribute("width").as_int(), storedWidth) << picture.name;
        EXPECT_EQ(element.attribute("height").as_int(), storedHeight) << picture.name;
        EXPECT_STREQ(element.attribute("scale").value(), scale) << picture.name;

        // Stretched back to the picture's size by the nearest pixel, the frame gives back every pixel of it.
        const TexturePtr frame = atlas->requireTexture(picture.name);
        const int width = picture.bitmap.width();
        const int height = picture.bitmap.height();
        EXPECT_EQ(frame->width() * PIXELS_PER_UNIT, width) << picture.name;
        EXPECT_EQ(frame->height() * PIXELS_PER_UNIT, height) << picture.name;
        EXPECT_EQ(frame->isPixelArt(), picture.isCrisp) << picture.name;
        EXPECT_EQ(frame->toBitmap().resized(width, height, false), picture.bitmap) << picture.name;
    }
}

TEST(PackedAtlasTest, AShrunkNineSliceKeepsItsGrid) {
    // The edges of the grid must fall between stored pixels too. The first grid lies on multiples
    // of 4 and shrinks by 4. The second starts at 2, so although the squares are 4 wide the
    // picture may shrink by no more than 2, which gives "1 2 4 2".
    const std::pair<Rectangle, const char*> cases[] = {
        {{4, 4, 8, 4}, "1 1 2 1"},
        {{2, 4, 8, 4}, "1 2 4 2"},
    };
    for (const auto& [grid, stored] : cases) {
        const PackedAtlas packed =
            packAtlas("test", {{.name = "window", .bitmap = squares(4, 4, 3), .isCrisp = true, .grid = grid}});
        EXPECT_THAT(packed.xml, testing::HasSubstr(fmt::format(R"(grid="{}")", stored)));
        EXPECT_EQ(load(packed)->requireTexture("window")->sliceGrid(), grid.scaled(1.0 / PIXELS_PER_UNIT));
    }
}

}  // namespace
}  // namespace bake
