#include <algorithm>

#include "platform/core/Unicode.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"
#include "support/Pictures.h"
#include "support/StageTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

using ScriptsTest = StageTest;

constexpr double EM = 20;

Ref<TextField> lineIn(std::string_view text) {
    auto field = make<TextField>(0, 0, std::string(text), "", EM);
    field->setAutoSize(TextFieldAutoSize::BOTH_DIRECTIONS);
    return field;
}

/// A box wide enough for a few letters, from its left edge, so that texts of different widths share their columns.
Ref<TextField> fromTheLeft(std::string_view text) {
    auto field = make<TextField>(8 * EM, 2 * EM, std::string(text), "", EM);
    field->setHAlign(HAlign::LEFT);
    return field;
}

long inkedPixels(const Bitmap& picture) {
    return std::ranges::count_if(picture.pixels(), [](Bitmap::Pixel pixel) { return pixel.alpha > 128; });
}

TEST_F(ScriptsTest, EachScriptThatAPhoneTypesIsDrawnWithNoBox) {
    // Names that a phone's keyboard for each script types, and Thai with its tone marks.
    const std::pair<const char*, const char*> names[] = {
        {"Hebrew", "עברית"},     {"Arabic", "عربي"},      {"Persian", "فارسی"},    {"Urdu", "اردو"},
        {"Thaana", "ދިވެހި"},       {"N'Ko", "ߒߞߏ"},         {"Devanagari", "हिन्दी"}, {"Bengali", "বাংলা"},
        {"Tamil", "தமிழ்"},       {"Telugu", "తెలుగు"},     {"Gujarati", "ગુજરાતી"},  {"Gurmukhi", "ਪੰਜਾਬੀ"},
        {"Kannada", "ಕನ್ನಡ"},     {"Malayalam", "മലയാളം"}, {"Sinhala", "සිංහල"},     {"Odia", "ଓଡ଼ିଆ"},
        {"Georgian", "ქართული"}, {"Armenian", "Հայերեն"}, {"Ethiopic", "አማርኛ"},    {"Khmer", "ខ្មែរ"},
        {"Myanmar", "မြန်မာ"},    {"Lao", "ລາວ"},          {"Tibetan", "བོད"},       {"Cherokee", "ᏣᎳᎩ"},
        {"syllabics", "ᐃᓄᒃᑎᑐᑦ"}, {"Javanese", "ꦗꦮ"},      {"Mongolian", "ᠮᠣᠩᠭᠣᠯ"}, {"Thai", "ไทย่ ที่ น้ำ"},
    };
    // And those of the keyboards for scripts that fewer people write.
    const std::pair<const char*, const char*> moreNames[] = {
        {"Syriac", "ܣܘܪܝܝܐ"},
        {"Adlam", "𞤀𞤣𞤤𞤢𞤥"},
        {"Hanifi Rohingya", "𐴌𐴟𐴇𐴥𐴝"},
        {"Mende Kikakui", "𞠀𞠁𞠂"},
        {"Baybayin", "ᜊᜌ᜔ᜊᜌᜒᜈ᜔"},
        {"Limbu", "ᤕᤠᤰᤌᤢᤱ"},
        {"Tai Le", "ᥖᥭᥰ"},
        {"New Tai Lue", "ᦷᦟᦹᧉ"},
        {"Buginese", "ᨅᨔ ᨕᨘᨁᨗ"},
        {"Tai Tham", "ᨣᩤᨾ"},
        {"Balinese", "ᬩᬮᬶ"},
        {"Sundanese", "ᮞᮥᮔ᮪ᮓ"},
        {"Batak", "ᯅᯖᯂ᯲"},
        {"Lepcha", "ᰛᰩᰵ"},
        {"Ol Chiki", "ᱚᱞ ᱪᱤᱠᱤ"},
        {"Yi", "ꆈꌠꁱꂷ"},
        {"Vai", "ꕙꔤ"},
        {"Bamum", "ꚠꚡꚢ"},
        {"Syloti Nagri", "ꠍꠤꠟꠐꠤ"},
        {"Saurashtra", "ꢱꣃꢬꢵ"},
        {"Kayah Li", "ꤊꤢ꤬ꤛꤢ꤭"},
        {"Rejang", "ꤰꥍꤺ"},
        {"Cham", "ꨌꩌ"},
        {"Tai Viet", "ꪼꪕꪒꪾ"},
        {"Meetei Mayek", "ꯃꯤꯇꯩ"},
        {"Osmanya", "𐒈𐒝𐒑𐒛"},
        {"Osage", "𐓏𐓘𐓻𐓘𐓻𐓟"},
        {"Chakma", "𑄌𑄋𑄴𑄟𑄳𑄦"},
        {"Newa", "𑐣𑐾𑐥𑐵𑐮"},
        {"Warang Citi", "𑣁𑣂𑣃"},
        {"Masaram Gondi", "𑴌𑴱𑴟𑴤"},
        {"Gunjala Gondi", "𑵵𑶊𑵻"},
        {"Pahawh Hmong", "𖬌𖬣𖬵"},
        {"Miao", "𖼊𖽪𖼢"},
        {"Nyiakeng Puachue Hmong", "𞄀𞄄𞄰𞄩"},
        {"Wancho", "𞋒𞋀𞋉𞋏"},
    };
    std::vector<std::pair<const char*, const char*>> all(std::begin(names), std::end(names));
    all.insert(all.end(), std::begin(moreNames), std::end(moreNames));
    for (const auto& [script, name] : all) {
        const auto field = lineIn(name);
        EXPECT_EQ(toUtf8(field->layout().missingChars()), "") << script;
        // A letter or two of ink for each: an empty box has a few thin lines.
        EXPECT_GT(inkedPixels(field->drawToBitmap(2)), 60 * toUtf32(name).size()) << script;
        field->reportDefects();
    }
    EXPECT_THAT(defects, ElementsAre());
}

TEST_F(ScriptsTest, ArabicLettersJoinAndADevanagariVowelSignStandsBeforeItsConsonant) {
    // Each letter alone has the form that stands by itself; joined, the first three take other forms.
    const char* letters[] = {"ع", "ر", "ب", "ي"};
    double apart = 0;
    for (const char* letter : letters) apart += lineIn(letter)->textWidth();
    EXPECT_LT(lineIn("عربي")->textWidth(), 0.9 * apart) << "joined letters are narrower than those standing alone";

    // ि is typed after क but drawn on its left, hooked over it.
    constexpr double SCALE = 2;
    const auto changed =
        columnsThatDiffer(fromTheLeft("क")->drawToBitmap(SCALE), fromTheLeft("कि")->drawToBitmap(SCALE));
    ASSERT_TRUE(changed);
    EXPECT_LT(changed->first, lineIn("क")->textWidth() * SCALE / 2)
        << "the sign's stem stands where the consonant stood";
    EXPECT_LT(lineIn("कि")->textWidth(), 2 * lineIn("क")->textWidth()) << "one syllable, not two letters";
    // A conjunct is one picture, narrower than its two letters with the virama between them.
    EXPECT_LT(lineIn("क्ष")->textWidth(), lineIn("क्")->textWidth() + lineIn("ष")->textWidth());
}

TEST_F(ScriptsTest, AJoinerOrANonJoinerBetweenLettersGivesThemTheFormThatItAsksFor) {
    // In Sinhala the joiner after the virama makes ර a sign under ශ, as in ශ්‍රී; without it the virama
    // shows.
    EXPECT_NE(lineIn("ශ්\u200Dරී")->drawToBitmap(2), lineIn("ශ්රී")->drawToBitmap(2));
    EXPECT_LT(lineIn("ශ්\u200Dරී")->textWidth(), lineIn("ශ්රී")->textWidth());
    // In Persian the non-joiner keeps ی in the form that ends a word, as in می‌خواهم.
    EXPECT_GT(lineIn("می\u200Cخواهم")->textWidth(), lineIn("میخواهم")->textWidth());
    for (const char* text : {"ශ්\u200Dරී", "می\u200Cخواهم"})
        EXPECT_EQ(toUtf8(lineIn(text)->layout().missingChars()), "") << text;
}

TEST_F(ScriptsTest, MarksTakeNoRoomAndStandOverOrUnderTheirLetter) {
    struct Case {
        const char* letter;
        const char* marked;
    };
    // Thai's vowel and tone marks over a consonant, and a Devanagari vowel sign and a Hebrew point under one.
    const Case cases[] = {{"ท", "ที่"}, {"ย", "ย่"}, {"क", "कु"}, {"ב", "בָ"}};
    constexpr double SCALE = 2;
    for (const auto& [letter, marked] : cases) {
        const double width = lineIn(letter)->textWidth();
        EXPECT_NEAR(lineIn(marked)->textWidth(), width, 0.05 * EM) << marked;
        const auto changed =
            columnsThatDiffer(fromTheLeft(letter)->drawToBitmap(SCALE), fromTheLeft(marked)->drawToBitmap(SCALE));
        ASSERT_TRUE(changed) << marked << ": the marks are drawn";
        EXPECT_LE(changed->second, (width + 0.05 * EM) * SCALE) << marked << ": none of them past the letter";
    }
    EXPECT_THAT(defects, ElementsAre());
}

TEST_F(ScriptsTest, AStretchWrittenRightToLeftIsDrawnSoInsideALeftToRightLine) {
    struct Case {
        const char* text;
        /// The characters, by their index, from the left of the line to its right.
        std::vector<std::size_t> leftToRight;
    };
    const Case cases[] = {
        {"たろうעברית", {0, 1, 2, 7, 6, 5, 4, 3}},
        {"עב たろう", {1, 0, 2, 3, 4, 5}},
        // Two words written right to left are read right to left, the space between them with them.
        {"اردو فارسی", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"「اردو」", {0, 4, 3, 2, 1, 5}},
    };
    for (const auto& [text, leftToRight] : cases) {
        const auto field = lineIn(text);
        const auto& chars = field->layout().chars();
        ASSERT_EQ(chars.size(), leftToRight.size()) << text;
        // Letters that a cluster joins stand where the letter before them ends, and take no room.
        const auto isDrawnAlone = [&](std::size_t index) { return chars[index].advance > 0; };
        double pen = 0;
        for (const std::size_t index : leftToRight) {
            if (!isDrawnAlone(index)) continue;
            EXPECT_NEAR(chars[index].corner.x, pen, 1e-9) << text << " at " << index;
            pen = chars[index].corner.x + chars[index].advance;
        }
        EXPECT_NEAR(pen, field->textWidth(), 1e-9) << text;
    }
}

}  // namespace
}  // namespace platform
