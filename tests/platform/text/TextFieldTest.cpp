/*
 * Checks how a text field breaks, measures, aligns and scales its text, and which texts and faults
 * show on the stage. The layout tests build a field with make and read its bounds, lines or
 * character corners without putting it on the stage. The tests of visibility put fields there with
 * show, walk the stage with findVisibleTexts and compare what it finds or what has gathered in
 * defects. The drawing tests render to a bitmap or a draw list, and the last one holds the
 * typefaces' rims against a plain stamping done here, pixel by pixel.
 */
#include "platform/text/TextField.h"

#include <cmath>

#include "platform/core/Unicode.h"
#include "platform/display/Sprite.h"
#include "platform/display/render/Painter.h"
#include "platform/text/GlyphCache.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Typefaces.h"
#include "platform/text/VisibleTexts.h"
#include "support/StageTest.h"
#include "support/TextLines.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using TextFieldTest = StageTest;

// In this font at size 10 a kana is 10 wide and a Latin letter 5, so a line of 40 holds four kana
// or eight letters. The space after defg is the ninth character and hangs past the edge, while
// あいう1234 would need 50, so its number moves down whole.
TEST_F(TextFieldTest, LinesBreakByTheJapaneseRules) {
    const std::pair<const char*, const char*> cases[] = {
        {"あいうえおか", "あいうえ|おか"}, {"あいうえ。お", "あいう|え。お"},
        {"あいう「え」", "あいう|「え」"}, {"あいうちゃん", "あいう|ちゃん"},
        {"あいう1234", "あいう|1234"},     {"abc defg hi", "abc defg |hi"},
        {"abcdefghij", "abcdefgh|ij"},     {"あ\r\nい", "あ|い"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(linesOf(*make<TextField>(40, 100, text, "_等幅", 10)), expected);
}

TEST_F(TextFieldTest, TextIsMeasuredAndAlignedOffTheStage) {
    // The widest line takes 8 + 8 + 4 + 4 = 24, and three lines of 10, the empty one among them,
    // with two gaps of 2 make 34.
    auto field = make<TextField>(100, 60, "勇者ab\n\nc", "_等幅", 8);
    field->setLeading(2);
    // With no alignment set the text is centred: (100 - 24) / 2 = 38 and (60 - 34) / 2 = 13.
    EXPECT_EQ(field->textBounds(), (Rectangle{38, 13, 24, 34}));
    field->setHAlign(HAlign::RIGHT);
    field->setVAlign(VAlign::BOTTOM);
    EXPECT_EQ(field->textBounds(), (Rectangle{76, 26, 24, 34}));

    field->setWidth(0);
    field->setAutoSize(TextFieldAutoSize::HORIZONTAL);
    EXPECT_EQ(field->bounds(), (Rectangle{0, 0, 24, 60}));
    field->setWidth(16);
    field->setAutoSize(TextFieldAutoSize::VERTICAL);
    // At 16 wide the first line breaks in two, so four lines of 10 and three gaps of 2 make 46.
    EXPECT_EQ(field->bounds(), (Rectangle{0, 0, 16, 46}));
}

TEST_F(TextFieldTest, ASideMarginKeepsTheTextClearOfTheBoxsSides) {
    auto field = make<TextField>(100, 20, "勇者ab", "_等幅", 8);
    field->setSideMargin(2);
    field->setHAlign(HAlign::RIGHT);
    EXPECT_EQ(field->textBounds().right(), 98);
    EXPECT_EQ(field->layout().chars().back().corner.x + 4, 98) << "the glyphs stand where the bounds say";
    field->setHAlign(HAlign::LEFT);
    EXPECT_EQ(field->textBounds().x, 2);
    field->setHAlign(HAlign::CENTER);
    EXPECT_EQ(field->textBounds().x, 38) << "centred on the box, both margins alike";

    field->setText("勇者あい");
    // Two margins of 2 leave 24 of the 28, room for three characters of 8.
    field->setWidth(28);
    EXPECT_EQ(linesOf(*field), "勇者あ|い") << "lines wrap within the margins";
    field->setText("勇者ab");
    field->setAutoSize(TextFieldAutoSize::HORIZONTAL);
    EXPECT_EQ(field->bounds().width, 28) << "a box that follows its text keeps the margins";
}

TEST_F(TextFieldTest, AutoScaleShrinksJustEnough) {
    auto field = make<TextField>(40, 14, "1234567890", "_等幅", 12);
    field->setAutoScale(true);
    // Ten digits take 60 at size 12, and 40 / 60 of 12 is 8.
    EXPECT_EQ(field->layout().fontSize(), 8);
    field->setText("12");
    // The shrunken size does not stick: a shorter text is fitted anew from the size that the field
    // was given.
    EXPECT_EQ(field->layout().fontSize(), 12);
}

TEST_F(TextFieldTest, RareCharactersFallBackAndOnlyShownFaultsAreReportedOnce) {
    EXPECT_TRUE(Font().hasChars("ミョルネ 勇者\n"));
    EXPECT_FALSE(Font().hasChars("한"));
    // Ideographs beyond the basic plane (𧕢 and 𩹟) and the compatibility form of 塚 come from the last typefaces.
    EXPECT_FALSE(Font().hasChars("𧕢"));
    show<TextField>(100, 20, "한𠮷🐙❤️");
    show<TextField>(100, 20, "𧕢𩹟\uFA10");
    auto tooLong = show<TextField>(30, 20, "あいうえお");
    auto unknown = show<TextField>(30, 20, "\U0010FFFD");
    // Both faults start out of sight: one field will be hidden, and the other will span -100 to
    // -70, left of the stage.
    tooLong->setVisible(false);
    unknown->setX(-100);
    findVisibleTexts(stage());
    EXPECT_THAT(defects, ElementsAre());

    tooLong->setVisible(true);
    unknown->setX(0);
    findVisibleTexts(stage());
    // A second pass over the same faults must add nothing to the list.
    findVisibleTexts(stage());
    EXPECT_THAT(defects, ElementsAre(HasSubstr("あいうえお"), HasSubstr("No typeface")));
}

TEST_F(TextFieldTest, VisibleTextsComeWithWhatShowsOfThem) {
    auto window = show<Sprite>();
    window->setPosition(10, 100);
    window->setClipRect(Rectangle{0, 0, 100, 8});
    window->addChild(make<TextField>(40, 10, "はい", "_等幅", 8));
    window->addChild(make<TextField>(40, 10, "いいえ", "_等幅", 8))->setY(10);
    const std::vector<VisibleText> texts = findVisibleTexts(stage());
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].text, "はい");
    // The text is 16 wide in a box of 40, so it starts at 10 + 12 = 22. The clip cuts its height
    // to 8, and the second field, at 10, lies wholly below the clip.
    EXPECT_EQ(texts[0].rect, (Rectangle{22, 100, 16, 8}));
}

TEST_F(TextFieldTest, ANamedFontBringsPicturesAndARimForLightText) {
    const char* xml = R"(<font name="digits" lineHeight="1"><outline width="0.2" color="#0000FF"/>
        <pictures size="4" sampling="nearest"><glyph char="0" x="0" y="0" width="2" height="4" advance="3"/></pictures>
        </font>)";
    FontRegistry::current().add("digits", Font::parse(xml, Texture::fromColor(2, 4, 0xFFFF0000), "digits.fnt"));
    auto field = make<TextField>(0, 0, "00", "digits", 20, 0xFFFFFF);
    field->setAutoSize(TextFieldAutoSize::BOTH_DIRECTIONS);
    // The pictures are drawn for size 4, so at size 20 they grow fivefold: an advance of 3 becomes
    // 15, and a picture of 2 by 4 becomes 10 by 20.
    EXPECT_EQ(field->width(), 30);
    EXPECT_EQ(field->drawToBitmap().cropped({15, 0, 10, 20}), Bitmap(10, 20, 0xFFFF0000));

    const auto hasRim = [&] {
        const Bitmap picture = field->drawToBitmap(1, 4);
        return std::ranges::count(picture.pixels(), Bitmap::Pixel::fromArgb(0xFF0000FF)) > 0;
    };
    // The font has no picture of this character, so it is drawn from a typeface, and there the
    // outline applies.
    field->setText("口");
    EXPECT_TRUE(hasRim());
    field->setColor(0x202020);
    EXPECT_FALSE(hasRim());
    // An unknown weight, a flipped byte that renames a piece or an attribute, which would otherwise leave the font
    // undecorated, and another font's description, which reads as well as its own.
    for (const char* xml : {R"(<font name="fat" weight="fat"/>)", R"(<font name="digits"/>)", R"(<font/>)",
                            R"(<font name="fat"><outlime width="0.1"/></font>)", R"(<font name="fat" weigHt="bold"/>)",
                            R"(<font name="fat"><outline widtH="0.1"/></font>)",
                            R"(<font name="fat"><pictures size="4"><glyph char="0" x="0" y="0" width="1" height="1"/>)"
                            R"(<glyqh char="1" x="1" y="0" width="1" height="1"/></pictures></font>)"})
        EXPECT_THAT([&] { Font::parse(xml, Texture::fromColor(2, 4), "fat.fnt"); },
                    testing::ThrowsMessage<FormatError>(HasSubstr("fat.fnt")))
            << xml;
}

TEST_F(TextFieldTest, ATextLetsGoOfAGlyphSheetThatTheCacheHasLongSinceGivenUp) {
    const auto field = make<TextField>(60, 30, "あい", "", 14, 0xFFFFFF);
    const auto sheetShown = [&] {
        DrawList list;
        list.reset(100, 100);
        Painter(list).paint(*field, {Matrix::scaling(2, 2)});
        // A weak pointer leaves the test with no hold on the sheet: the draw list, which has one,
        // ends with this call.
        return std::weak_ptr<const TextureSheet>(list.batches.at(0).sheet);
    };
    const std::weak_ptr<const TextureSheet> first = sheetShown();
    GlyphCache& cache = GlyphCache::current();
    const int begun = cache.sheetsBegun();
    // Large glyphs, each of another character, fill the sheets until the cache has to begin a new
    // one.
    for (char32_t character = U'一'; cache.sheetsBegun() < begun + 1; ++character) cache.get({character, {}, 300});
    EXPECT_FALSE(sheetShown().expired());
    EXPECT_FALSE(first.expired()) << "the sheet before the latest stays";
    for (char32_t character = U'一'; cache.sheetsBegun() < begun + 2; ++character) cache.get({character, {}, 300});
    // The text is drawn before the old sheet is checked, as the field may hold its glyphs until
    // then.
    const std::weak_ptr<const TextureSheet> latest = sheetShown();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(sheetShown().lock(), latest.lock()) << "drawn again, the text keeps its glyphs";
}

/// A rim as it was first grown: each covered pixel stamped by each step of the disc in turn.
GlyphImage grownByStamping(const GlyphImage& glyph, double radius) {
    // The margin is whole pixels on each side: a radius of 1.625 gives 2, so the picture grows by
    // 4 each way.
    const int margin = static_cast<int>(std::ceil(radius));
    Bitmap pixels(glyph.pixels.width() + 2 * margin, glyph.pixels.height() + 2 * margin, 0x00FFFFFF);
    for (int shiftY = 0; shiftY <= 2 * margin; ++shiftY) {
        for (int shiftX = 0; shiftX <= 2 * margin; ++shiftX) {
            // Full within the radius, then fading over one pixel. For 1.625, a step 1 away has
            // strength 1, one 2 away 0.625, and the corner, 2.83 away, falls below zero and is
            // skipped.
            const double strength = std::min(1.0, radius + 1 - std::hypot(shiftX - margin, shiftY - margin));
            if (strength <= 0) continue;
            for (int y = 0; y < glyph.pixels.height(); ++y) {
                for (int x = 0; x < glyph.pixels.width(); ++x) {
                    std::uint8_t& stamped = pixels.at(x + shiftX, y + shiftY).alpha;
                    // Overlapping stamps keep the strongest alpha and do not add up. The cast cuts
                    // the fraction off, so 255 * 0.625 gives 159, and the typefaces must round
                    // alike to match.
                    stamped = std::max(stamped, static_cast<std::uint8_t>(glyph.pixels.at(x, y).alpha * strength));
                }
            }
        }
    }
    // The offset moves back by the margin, so that the glyph inside the rim stays where it was.
    return {std::move(pixels), glyph.offset - Point{1, 1} * margin};
}

TEST_F(TextFieldTest, ARimIsTheGlyphStampedByEachStepOfASoftDisc) {
    Typefaces& typefaces = Typefaces::current();
    for (const char32_t character : {U'口', U'あ', U'g', U'。'}) {
        for (const double rim : {0.5, 1.0, 1.625, 2.25, 3.0}) {
            const GlyphRequest request{character, FontWeight::BOLD, 21, 1.0 / 3};
            GlyphRequest rimmed = request;
            rimmed.rim = rim;
            const GlyphImage expected = grownByStamping(typefaces.rasterize(request), rim);
            const GlyphImage grown = typefaces.rasterize(rimmed);
            EXPECT_EQ(grown.pixels, expected.pixels) << toUtf8(std::u32string(1, character)) << " by " << rim;
            EXPECT_EQ(grown.offset, expected.offset);
        }
    }
}

}  // namespace
}  // namespace platform
