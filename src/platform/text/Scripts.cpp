/*
 * Finds which script a character belongs to and which font file draws that script, from two
 * constant tables. A character is first looked up in BLOCKS, sorted ranges that yield a HarfBuzz
 * tag, and the tag then leads to the entry in SCRIPTS. Callers receive pointers and references
 * into SCRIPTS itself, so an entry's address serves as its identity: run lengths compare these
 * addresses and indices are computed from them. The assertions after the tables tie them to the
 * shortcuts of scriptOf() in the header, and both must change together.
 */
#include "platform/text/Scripts.h"

#include <harfbuzz/hb.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/TypedNames.h"

namespace platform {

namespace {

/// Each with its tag, whether it is written right to left, its typeface and whether that has a bold.
constexpr std::array SCRIPTS{
    Script{HB_SCRIPT_HEBREW, true, "NotoSansHebrew", true},
    Script{HB_SCRIPT_ARABIC, true, "NotoSansArabic", true},
    Script{HB_SCRIPT_THAANA, true, "NotoSansThaana", true},
    Script{HB_SCRIPT_NKO, true, "NotoSansNKo", false},
    Script{HB_SCRIPT_DEVANAGARI, false, "NotoSansDevanagari", true},
    Script{HB_SCRIPT_BENGALI, false, "NotoSansBengali", true},
    Script{HB_SCRIPT_GURMUKHI, false, "NotoSansGurmukhi", true},
    Script{HB_SCRIPT_GUJARATI, false, "NotoSansGujarati", true},
    Script{HB_SCRIPT_ORIYA, false, "NotoSansOriya", true},
    Script{HB_SCRIPT_TAMIL, false, "NotoSansTamil", true},
    Script{HB_SCRIPT_TELUGU, false, "NotoSansTelugu", true},
    Script{HB_SCRIPT_KANNADA, false, "NotoSansKannada", true},
    Script{HB_SCRIPT_MALAYALAM, false, "NotoSansMalayalam", true},
    Script{HB_SCRIPT_SINHALA, false, "NotoSansSinhala", true},
    Script{HB_SCRIPT_THAI, false, "NotoSansThai", true},
    Script{HB_SCRIPT_LAO, false, "NotoSansLao", true},
    Script{HB_SCRIPT_TIBETAN, false, "NotoSerifTibetan", true},
    Script{HB_SCRIPT_MYANMAR, false, "NotoSansMyanmar", true},
    Script{HB_SCRIPT_GEORGIAN, false, "NotoSansGeorgian", true},
    Script{HB_SCRIPT_ARMENIAN, false, "NotoSansArmenian", true},
    Script{HB_SCRIPT_ETHIOPIC, false, "NotoSansEthiopic", true},
    Script{HB_SCRIPT_CHEROKEE, false, "NotoSansCherokee", true},
    Script{HB_SCRIPT_CANADIAN_SYLLABICS, false, "NotoSansCanadianAboriginal", true},
    Script{HB_SCRIPT_KHMER, false, "NotoSansKhmer", true},
    Script{HB_SCRIPT_MONGOLIAN, false, "NotoSansMongolian", false},
    Script{HB_SCRIPT_JAVANESE, false, "NotoSansJavanese", true},
    Script{HB_SCRIPT_SYRIAC, true, "NotoSansSyriac", false},
    Script{HB_SCRIPT_ADLAM, true, "NotoSansAdlam", true},
    Script{HB_SCRIPT_HANIFI_ROHINGYA, true, "NotoSansHanifiRohingya", true},
    Script{HB_SCRIPT_MENDE_KIKAKUI, true, "NotoSansMendeKikakui", false},
    Script{HB_SCRIPT_TAGALOG, false, "NotoSansTagalog", false},
    Script{HB_SCRIPT_LIMBU, false, "NotoSansLimbu", false},
    Script{HB_SCRIPT_TAI_LE, false, "NotoSansTaiLe", false},
    Script{HB_SCRIPT_NEW_TAI_LUE, false, "NotoSansNewTaiLue", false},
    Script{HB_SCRIPT_BUGINESE, false, "NotoSansBuginese", false},
    Script{HB_SCRIPT_TAI_THAM, false, "NotoSansTaiTham", true},
    Script{HB_SCRIPT_BALINESE, false, "NotoSansBalinese", true},
    Script{HB_SCRIPT_SUNDANESE, false, "NotoSansSundanese", true},
    Script{HB_SCRIPT_BATAK, false, "NotoSansBatak", false},
    Script{HB_SCRIPT_LEPCHA, false, "NotoSansLepcha", false},
    Script{HB_SCRIPT_OL_CHIKI, false, "NotoSansOlChiki", true},
    Script{HB_SCRIPT_YI, false, "NotoSansYi", false},
    Script{HB_SCRIPT_VAI, false, "NotoSansVai", false},
    Script{HB_SCRIPT_BAMUM, false, "NotoSansBamum", true},
    Script{HB_SCRIPT_SYLOTI_NAGRI, false, "NotoSansSylotiNagri", false},
    Script{HB_SCRIPT_SAURASHTRA, false, "NotoSansSaurashtra", false},
    Script{HB_SCRIPT_KAYAH_LI, false, "NotoSansKayahLi", true},
    Script{HB_SCRIPT_REJANG, false, "NotoSansRejang", false},
    Script{HB_SCRIPT_CHAM, false, "NotoSansCham", true},
    Script{HB_SCRIPT_TAI_VIET, false, "NotoSansTaiViet", false},
    Script{HB_SCRIPT_MEETEI_MAYEK, false, "NotoSansMeeteiMayek", true},
    Script{HB_SCRIPT_OSMANYA, false, "NotoSansOsmanya", false},
    Script{HB_SCRIPT_OSAGE, false, "NotoSansOsage", false},
    Script{HB_SCRIPT_CHAKMA, false, "NotoSansChakma", false},
    Script{HB_SCRIPT_NEWA, false, "NotoSansNewa", false},
    Script{HB_SCRIPT_WARANG_CITI, false, "NotoSansWarangCiti", false},
    Script{HB_SCRIPT_MASARAM_GONDI, false, "NotoSansMasaramGondi", false},
    Script{HB_SCRIPT_GUNJALA_GONDI, false, "NotoSansGunjalaGondi", false},
    Script{HB_SCRIPT_PAHAWH_HMONG, false, "NotoSansPahawhHmong", false},
    Script{HB_SCRIPT_MIAO, false, "NotoSansMiao", false},
    Script{HB_SCRIPT_NYIAKENG_PUACHUE_HMONG, false, "NotoSerifNyiakengPuachueHmong", true},
    Script{HB_SCRIPT_WANCHO, false, "NotoSansWancho", false},
};

// A range of characters with both ends included. Several blocks may name one script, as Arabic's
// do, while a script has a single entry in SCRIPTS.
struct Block {
    char32_t first;
    char32_t last;
    hb_script_t script;
};

/// By first character. Arabic's presentation forms leave out the noncharacters and the byte-order mark, which are
/// never text.
constexpr std::array BLOCKS{
    Block{0x0530, 0x058F, HB_SCRIPT_ARMENIAN},
    Block{0x0590, 0x05FF, HB_SCRIPT_HEBREW},
    Block{0x0600, 0x06FF, HB_SCRIPT_ARABIC},
    Block{0x0700, 0x074F, HB_SCRIPT_SYRIAC},
    Block{0x0750, 0x077F, HB_SCRIPT_ARABIC},
    Block{0x0780, 0x07BF, HB_SCRIPT_THAANA},
    Block{0x07C0, 0x07FF, HB_SCRIPT_NKO},
    Block{0x0870, 0x08FF, HB_SCRIPT_ARABIC},
    Block{0x0900, 0x097F, HB_SCRIPT_DEVANAGARI},
    Block{0x0980, 0x09FF, HB_SCRIPT_BENGALI},
    Block{0x0A00, 0x0A7F, HB_SCRIPT_GURMUKHI},
    Block{0x0A80, 0x0AFF, HB_SCRIPT_GUJARATI},
    Block{0x0B00, 0x0B7F, HB_SCRIPT_ORIYA},
    Block{0x0B80, 0x0BFF, HB_SCRIPT_TAMIL},
    Block{0x0C00, 0x0C7F, HB_SCRIPT_TELUGU},
    Block{0x0C80, 0x0CFF, HB_SCRIPT_KANNADA},
    Block{0x0D00, 0x0D7F, HB_SCRIPT_MALAYALAM},
    Block{0x0D80, 0x0DFF, HB_SCRIPT_SINHALA},
    Block{0x0E00, 0x0E7F, HB_SCRIPT_THAI},
    Block{0x0E80, 0x0EFF, HB_SCRIPT_LAO},
    Block{0x0F00, 0x0FFF, HB_SCRIPT_TIBETAN},
    Block{0x1000, 0x109F, HB_SCRIPT_MYANMAR},
    Block{0x10A0, 0x10FF, HB_SCRIPT_GEORGIAN},
    Block{0x1200, 0x139F, HB_SCRIPT_ETHIOPIC},
    Block{0x13A0, 0x13FF, HB_SCRIPT_CHEROKEE},
    Block{0x1400, 0x167F, HB_SCRIPT_CANADIAN_SYLLABICS},
    Block{0x1700, 0x171F, HB_SCRIPT_TAGALOG},
    Block{0x1780, 0x17FF, HB_SCRIPT_KHMER},
    Block{0x1800, 0x18AF, HB_SCRIPT_MONGOLIAN},
    Block{0x18B0, 0x18FF, HB_SCRIPT_CANADIAN_SYLLABICS},
    Block{0x1900, 0x194F, HB_SCRIPT_LIMBU},
    Block{0x1950, 0x197F, HB_SCRIPT_TAI_LE},
    Block{0x1980, 0x19DF, HB_SCRIPT_NEW_TAI_LUE},
    Block{0x19E0, 0x19FF, HB_SCRIPT_KHMER},
    Block{0x1A00, 0x1A1F, HB_SCRIPT_BUGINESE},
    Block{0x1A20, 0x1AAF, HB_SCRIPT_TAI_THAM},
    Block{0x1B00, 0x1B7F, HB_SCRIPT_BALINESE},
    Block{0x1B80, 0x1BBF, HB_SCRIPT_SUNDANESE},
    Block{0x1BC0, 0x1BFF, HB_SCRIPT_BATAK},
    Block{0x1C00, 0x1C4F, HB_SCRIPT_LEPCHA},
    Block{0x1C50, 0x1C7F, HB_SCRIPT_OL_CHIKI},
    Block{0x1C90, 0x1CBF, HB_SCRIPT_GEORGIAN},
    Block{0x1CC0, 0x1CCF, HB_SCRIPT_SUNDANESE},
    Block{0x2D00, 0x2D2F, HB_SCRIPT_GEORGIAN},
    Block{0x2D80, 0x2DDF, HB_SCRIPT_ETHIOPIC},
    Block{0xA000, 0xA4CF, HB_SCRIPT_YI},
    Block{0xA500, 0xA63F, HB_SCRIPT_VAI},
    Block{0xA6A0, 0xA6FF, HB_SCRIPT_BAMUM},
    Block{0xA800, 0xA82F, HB_SCRIPT_SYLOTI_NAGRI},
    Block{0xA880, 0xA8DF, HB_SCRIPT_SAURASHTRA},
    Block{0xA8E0, 0xA8FF, HB_SCRIPT_DEVANAGARI},
    Block{0xA900, 0xA92F, HB_SCRIPT_KAYAH_LI},
    Block{0xA930, 0xA95F, HB_SCRIPT_REJANG},
    Block{0xA980, 0xA9DF, HB_SCRIPT_JAVANESE},
    Block{0xA9E0, 0xA9FF, HB_SCRIPT_MYANMAR},
    Block{0xAA00, 0xAA5F, HB_SCRIPT_CHAM},
    Block{0xAA60, 0xAA7F, HB_SCRIPT_MYANMAR},
    Block{0xAA80, 0xAADF, HB_SCRIPT_TAI_VIET},
    Block{0xAAE0, 0xAAFF, HB_SCRIPT_MEETEI_MAYEK},
    Block{0xAB00, 0xAB2F, HB_SCRIPT_ETHIOPIC},
    Block{0xAB70, 0xABBF, HB_SCRIPT_CHEROKEE},
    Block{0xABC0, 0xABFF, HB_SCRIPT_MEETEI_MAYEK},
    Block{0xFB13, 0xFB17, HB_SCRIPT_ARMENIAN},
    Block{0xFB1D, 0xFB4F, HB_SCRIPT_HEBREW},
    Block{0xFB50, 0xFDCF, HB_SCRIPT_ARABIC},
    Block{0xFDF0, 0xFDFF, HB_SCRIPT_ARABIC},
    Block{0xFE70, 0xFEFE, HB_SCRIPT_ARABIC},
    Block{0x10480, 0x104AF, HB_SCRIPT_OSMANYA},
    Block{0x104B0, 0x104FF, HB_SCRIPT_OSAGE},
    Block{0x10D00, 0x10D3F, HB_SCRIPT_HANIFI_ROHINGYA},
    Block{0x11100, 0x1114F, HB_SCRIPT_CHAKMA},
    Block{0x11400, 0x1147F, HB_SCRIPT_NEWA},
    Block{0x118A0, 0x118FF, HB_SCRIPT_WARANG_CITI},
    Block{0x11D00, 0x11D5F, HB_SCRIPT_MASARAM_GONDI},
    Block{0x11D60, 0x11DAF, HB_SCRIPT_GUNJALA_GONDI},
    Block{0x16800, 0x16A3F, HB_SCRIPT_BAMUM},
    Block{0x16B00, 0x16B8F, HB_SCRIPT_PAHAWH_HMONG},
    Block{0x16F00, 0x16F9F, HB_SCRIPT_MIAO},
    Block{0x1E100, 0x1E14F, HB_SCRIPT_NYIAKENG_PUACHUE_HMONG},
    Block{0x1E2C0, 0x1E2FF, HB_SCRIPT_WANCHO},
    Block{0x1E800, 0x1E8DF, HB_SCRIPT_MENDE_KIKAKUI},
    Block{0x1E900, 0x1E95F, HB_SCRIPT_ADLAM},
};

// The binary search in scriptInBlocks() depends on this order. Blocks must not overlap either,
// which is not checked here: a character in two of them would go to the one that starts later.
static_assert(std::ranges::is_sorted(BLOCKS, {}, &Block::first));
// The blocks that scriptOf() passes over without a look.
static_assert(BLOCKS.front().first == 0x0530 && BLOCKS.back().last < 0x1F000);
// Nor may a block reach into the two gaps for which scriptOf() answers null, 0x2E80 to 0x9FFF and
// 0xFEFF to 0xFFFF, because its characters there would never be looked up.
static_assert(std::ranges::none_of(BLOCKS, [](const Block& block) {
    // Each half tests for an overlap with one gap. The Arabic block that ends at 0xFEFE passes, as
    // it stops just short of the second gap, and Yi passes by starting at 0xA000, just past the
    // first.
    return (block.last >= 0x2E80 && block.first < 0xA000) || (block.last > 0xFEFE && block.first < 0x10000);
}));
// A laid-out character numbers its script in a byte.
static_assert(SCRIPTS.size() < 255);

}  // namespace

// Bold falls back to the regular file where the family has none: in bold, Hebrew gives
// "truetype/noto/NotoSansHebrew-Bold.ttf" but N'Ko gives "truetype/noto/NotoSansNKo-Regular.ttf".
std::string Script::file(FontWeight weight) const {
    return "truetype/noto/" + std::string(family) + (weight == FontWeight::BOLD && hasBold ? "-Bold" : "-Regular") +
           ".ttf";
}

// Takes any character, also one that scriptOf() would have ruled out, and returns null when it
// lies in no block.
const Script* scriptInBlocks(char32_t character) {
    // This is the first block that starts past the character, so the one before it is the only one
    // that can hold it. For 0x0628 the search stops at Syriac's 0x0700, and the block before,
    // 0x0600 to 0x06FF, makes it Arabic.
    const auto after = std::ranges::upper_bound(BLOCKS, character, {}, &Block::first);
    // The test for the beginning has to come first, since nothing precedes the first block. The
    // second test catches the holes between blocks: 0x0860 comes after N'Ko's start but also after
    // its end at 0x07FF, so it has no script.
    if (after == BLOCKS.begin() || character > std::prev(after)->last) return nullptr;
    // A plain search from the front, as SCRIPTS is not ordered by tag. The cast turns HarfBuzz's
    // enumeration into the integer that the entries store.
    const auto script = std::ranges::find(SCRIPTS, static_cast<std::uint32_t>(std::prev(after)->script), &Script::tag);
    // The pointer leads into a constant table, so it stays valid for the whole run of the program
    // and is the same for all characters of a script. A tag without an entry counts as no script.
    return script == SCRIPTS.end() ? nullptr : &*script;
}

// Works by the distance from the table's start, so the reference must be to an entry of the table,
// as scriptInBlocks() and scriptAt() give it, and never to a copy. Reordering SCRIPTS changes
// these numbers.
std::size_t indexOf(const Script& script) {
    return static_cast<std::size_t>(&script - SCRIPTS.data());
}

// The reverse of indexOf(). An index of numScripts() or more throws std::out_of_range.
const Script& scriptAt(std::size_t index) {
    return SCRIPTS.at(index);
}

// Valid indices run from 0 to one less than this.
std::size_t numScripts() {
    return SCRIPTS.size();
}

// Returns 0 when `at` is past the end or its character has no script, and otherwise at least 1. A
// space or a Latin letter ends the run, as does a letter of another script. An Arabic letter, a
// non-joiner, a second Arabic letter and a space give 3.
std::size_t scriptRunLength(std::u32string_view text, std::size_t at) {
    // The bound is checked before the character is read, so an `at` equal to the text's length is
    // allowed.
    const Script* script = at < text.size() ? scriptOf(text[at]) : nullptr;
    if (!script) return 0;
    // The first character is already known to belong, so the loop starts behind it.
    std::size_t end = at + 1;
    // A joiner or a non-joiner between two of its letters belongs to the run, which its shaping asks for.
    const auto isJoinerBetween = [&](std::size_t place) {
        // The length is tested before the next character is read. A joiner that ends the text
        // stays outside the run, and so do two joiners in a row, as the first is not followed by a
        // letter of the script.
        return (text[place] == ZERO_WIDTH_JOINER || text[place] == ZERO_WIDTH_NON_JOINER) && place + 1 < text.size() &&
               scriptOf(text[place + 1]) == script;
    };
    while (end < text.size() && (scriptOf(text[end]) == script || isJoinerBetween(end))) ++end;
    // A length and not a position: the run's end is `at` plus this.
    return end - at;
}

}  // namespace platform
