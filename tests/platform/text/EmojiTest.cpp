#include <algorithm>

#include "platform/core/TypedNames.h"
#include "platform/core/Unicode.h"
#include "platform/text/LineBreaking.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Typefaces.h"
#include "support/Pictures.h"
#include "support/StageTest.h"
#include "support/TextLines.h"

namespace platform {
namespace {

using testing::ElementsAre;

using EmojiTest = StageTest;

constexpr double SIZE = 20;

Ref<TextField> lineOf(const char* text, std::uint32_t color = 0x000000) {
    auto field = make<TextField>(0, 0, text, "", SIZE, color);
    field->setAutoSize(TextFieldAutoSize::BOTH_DIRECTIONS);
    return field;
}

/// Pixels, plainly shown, that a glyph in a black text's colour would not have: a picture's own colours.
long litPixels(const Bitmap& picture) {
    return std::ranges::count_if(picture.pixels(), [](Bitmap::Pixel pixel) {
        return pixel.alpha > 128 && std::max({pixel.red, pixel.green, pixel.blue}) > 100;
    });
}

TEST_F(EmojiTest, EachKindOfSequenceIsOnePictureInItsOwnColours) {
    const std::pair<const char*, const char*> cases[] = {
        {"a lone emoji", "😀"},
        {"a flag", "🇯🇵"},
        {"a skin tone", "👍🏽"},
        {"a keycap", "1️⃣"},
        {"a family joined into one", "👨‍👩‍👧"},
        {"one of the newest", "🫨"},
        {"one that the text typefaces lack", "🧸"},
        {"a symbol that asks for its picture", "☀️"},
        {"a flag of a part of a country", "🏴󠁧󠁢󠁳󠁣󠁴󠁿"},
        {"a joined one begun by a symbol without its selector", "❤\u200D🔥"},
        {"a black flag with a cancel tag and no region", "🏴\U000E007F"},
    };
    for (const auto& [kind, text] : cases) {
        const auto black = lineOf(text);
        // About an em square, as a kanji: pieces side by side would be two or three.
        EXPECT_GE(black->textWidth(), 0.9 * SIZE) << kind;
        EXPECT_LE(black->textWidth(), 1.2 * SIZE) << kind;
        const Bitmap picture = black->drawToBitmap(2);
        EXPECT_GT(litPixels(picture), 100) << kind;
        EXPECT_EQ(picture, lineOf(text, 0x2040FF)->drawToBitmap(2)) << kind << " is not tinted by the text's colour";
    }
    EXPECT_THAT(defects, ElementsAre());
}

TEST_F(EmojiTest, ASequenceStaysWholeOnItsLineAndKeepsItsPlaceAmongText) {
    const std::pair<const char*, const char*> cases[] = {
        {"あいう👨‍👩‍👧", "あいう|👨‍👩‍👧"},
        {"👍🏽👍🏽👍🏽👍🏽", "👍🏽👍🏽👍🏽|👍🏽"},
        {"🇯🇵🇯🇵🇯🇵🇯🇵", "🇯🇵🇯🇵🇯🇵|🇯🇵"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(linesOf(*make<TextField>(35, 100, text, "", 10)), expected);

    // The kana after a picture stand where they would after a kanji of its width.
    const auto mixed = lineOf("くま🧸🥲た");
    const auto& chars = mixed->layout().chars();
    ASSERT_EQ(chars.size(), 5);
    EXPECT_EQ(chars[2].corner.x, 2 * SIZE);
    EXPECT_DOUBLE_EQ(chars[4].corner.x, chars[2].corner.x + chars[2].advance + chars[3].advance);
    EXPECT_EQ(mixed->textWidth(), chars[4].corner.x + SIZE);
}

TEST_F(EmojiTest, AMarkWrittenApartStandsOverItsCharacterOrPicture) {
    struct Case {
        const char* base;
        const char* mark;
    };
    // After a character, a picture and a sequence, and on the left of the line; the character after it follows the
    // character before it.
    const Case cases[] = {{"e", "\u0301"}, {"🪿", "\u0301"}, {"👍🏽", "\u0308"}, {"あ", "\u20DD"}};
    for (const auto& [base, mark] : cases) {
        const std::string plain = std::string(base) + "x";
        const std::string marked = std::string(base) + mark + "x";
        const auto before = lineOf(plain.c_str());
        const auto after = lineOf(marked.c_str());
        ASSERT_EQ(after->textWidth(), before->textWidth()) << marked << ": the mark takes no room";
        constexpr double SCALE = 2;
        const auto columns = columnsThatDiffer(before->drawToBitmap(SCALE), after->drawToBitmap(SCALE));
        ASSERT_TRUE(columns) << marked << ": the mark is drawn";
        const double baseEnd = after->layout().chars().back().corner.x * SCALE;
        const double middle = (columns->first + columns->second) / 2.0;
        EXPECT_LT(columns->second, baseEnd) << marked << ": none of it over the x";
        EXPECT_NEAR(middle, baseEnd / 2, baseEnd / 4) << marked;
    }
    EXPECT_THAT(defects, ElementsAre());
}

/// How many runs of rows with ink the picture has from its top down, with clear rows between them.
int inkBands(const Bitmap& picture) {
    int bands = 0;
    bool wasInked = false;
    for (int row = 0; row < picture.height(); ++row) {
        bool inked = false;
        for (int column = 0; column < picture.width() && !inked; ++column) inked = picture.at(column, row).alpha > 128;
        bands += inked && !wasInked ? 1 : 0;
        wasInked = inked;
    }
    return bands;
}

TEST_F(EmojiTest, MarksOnOneSideOfALetterStandOneOverTheOtherClearOfIt) {
    const std::pair<const char*, int> cases[] = {
        {"a", 1},
        {"a\u0367\u0311\u0313", 4},  // three over a letter, as a name of many marks has them
        {"a\u0324\u0354", 3},        // two under it
        {"e\u0302\u0303", 3},        // ễ typed as its letter and two marks
        {"c\u0327", 1},              // a cedilla keeps to its letter
    };
    for (const auto& [text, bands] : cases) {
        // Tall enough for the stack over and under the line.
        const auto field = make<TextField>(3 * SIZE, 4 * SIZE, text, "", SIZE, 0x000000);
        EXPECT_EQ(inkBands(field->drawToBitmap(2)), bands) << text;
    }
    EXPECT_THAT(defects, ElementsAre());
}

TEST_F(EmojiTest, AKanaAndItsSoundMarkWrittenApartAreDrawnAsTheKanaWithTheMark) {
    for (const auto& [apart, together] :
         {std::pair("か\u3099き", "がき"), {"ハ\u309Aン", "パン"}, {"う\u3099", "ゔ"}, {"ヲ\u3099", "ヺ"}}) {
        EXPECT_EQ(lineOf(apart)->drawToBitmap(2), lineOf(together)->drawToBitmap(2)) << apart;
        EXPECT_EQ(lineOf(apart)->textWidth(), lineOf(together)->textWidth()) << apart;
    }
}

TEST_F(EmojiTest, ALetterAndItsMarksWrittenApartAreDrawnAsTheLetterThatHasThem) {
    for (const auto& [apart, together] :
         {std::pair("e\u0301", "é"), {"A\u0301", "Á"}, {"c\u0327", "ç"}, {"Nguye\u0302\u0303n", "Nguyễn"}}) {
        EXPECT_EQ(lineOf(apart)->drawToBitmap(2), lineOf(together)->drawToBitmap(2)) << apart;
        EXPECT_EQ(lineOf(apart)->textWidth(), lineOf(together)->textWidth()) << apart;
    }
}

TEST_F(EmojiTest, SymbolsThatAreTextUnlessAskedStayAsTheTextTypefacesSetThem) {
    // Each of these has an emoji form; the game's own texts use several of them.
    for (const char* text : {"☀★♪→©™#1↔✂☺♥", "⚠︎❤︎", "勇者ミョルネ Lv.99 HP/MP", "※×÷±…〒"}) {
        const auto field = lineOf(text);
        double pen = 0;
        for (const TextLayout::PlacedChar& placed : field->layout().chars()) {
            EXPECT_EQ(placed.corner.x, pen) << text;
            const double advance =
                isZeroWidth(placed.character) ? 0 : Typefaces::current().lookUp(placed.character, {}).advance * SIZE;
            EXPECT_DOUBLE_EQ(placed.advance, advance) << toUtf8(placed.character);
            pen += placed.advance;
        }
        EXPECT_EQ(litPixels(field->drawToBitmap(2)), 0) << text;
    }
}

TEST(TypedNames, PrivateUsesAndNoncharactersAreNeitherTypedNorStored) {
    for (const char* name : {"た\uE000", "\U000F0001", "\U0010FFFD", "あ\uFDD0", "\U0001FFFE", "た\uFE0Fろ",
                             "た\u00ADろ", "\U000E0067", "ᠮᠣ\u180F"}) {
        EXPECT_FALSE(isTypedText(name, MAX_TYPED_NAME_LENGTH)) << name;
        EXPECT_FALSE(isDiagnosisName(name)) << name;
    }
    for (const char* name :
         {"🫠", "くま🧸🥲", "🇯🇵たろう", "1️⃣", "👍🏽", "👨‍👩‍👧", "❤️", "葛\U000E0100", "ᠮᠣ\u180B"}) {
        EXPECT_TRUE(isTypedText(name, MAX_TYPED_NAME_LENGTH)) << name;
        EXPECT_TRUE(isDiagnosisName(name)) << name;
    }
}

}  // namespace
}  // namespace platform
