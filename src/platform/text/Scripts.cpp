#include "platform/text/Scripts.h"

#include <harfbuzz/hb.h>

#include <algorithm>
#include <array>

#include "platform/core/TypedNames.h"

namespace platform {

namespace {

constexpr std::array SCRIPTS{
    Script{HB_SCRIPT_HEBREW, true, "truetype/noto/NotoSansHebrew-Regular.ttf", "truetype/noto/NotoSansHebrew-Bold.ttf"},
    Script{HB_SCRIPT_ARABIC, true, "truetype/noto/NotoSansArabic-Regular.ttf", "truetype/noto/NotoSansArabic-Bold.ttf"},
    Script{HB_SCRIPT_THAANA, true, "truetype/noto/NotoSansThaana-Regular.ttf", "truetype/noto/NotoSansThaana-Bold.ttf"},
    Script{HB_SCRIPT_NKO, true, "truetype/noto/NotoSansNKo-Regular.ttf", "truetype/noto/NotoSansNKo-Regular.ttf"},
    Script{HB_SCRIPT_DEVANAGARI, false, "truetype/noto/NotoSansDevanagari-Regular.ttf",
           "truetype/noto/NotoSansDevanagari-Bold.ttf"},
    Script{HB_SCRIPT_BENGALI, false, "truetype/noto/NotoSansBengali-Regular.ttf",
           "truetype/noto/NotoSansBengali-Bold.ttf"},
    Script{HB_SCRIPT_GURMUKHI, false, "truetype/noto/NotoSansGurmukhi-Regular.ttf",
           "truetype/noto/NotoSansGurmukhi-Bold.ttf"},
    Script{HB_SCRIPT_GUJARATI, false, "truetype/noto/NotoSansGujarati-Regular.ttf",
           "truetype/noto/NotoSansGujarati-Bold.ttf"},
    Script{HB_SCRIPT_ORIYA, false, "truetype/noto/NotoSansOriya-Regular.ttf", "truetype/noto/NotoSansOriya-Bold.ttf"},
    Script{HB_SCRIPT_TAMIL, false, "truetype/noto/NotoSansTamil-Regular.ttf", "truetype/noto/NotoSansTamil-Bold.ttf"},
    Script{HB_SCRIPT_TELUGU, false, "truetype/noto/NotoSansTelugu-Regular.ttf",
           "truetype/noto/NotoSansTelugu-Bold.ttf"},
    Script{HB_SCRIPT_KANNADA, false, "truetype/noto/NotoSansKannada-Regular.ttf",
           "truetype/noto/NotoSansKannada-Bold.ttf"},
    Script{HB_SCRIPT_MALAYALAM, false, "truetype/noto/NotoSansMalayalam-Regular.ttf",
           "truetype/noto/NotoSansMalayalam-Bold.ttf"},
    Script{HB_SCRIPT_SINHALA, false, "truetype/noto/NotoSansSinhala-Regular.ttf",
           "truetype/noto/NotoSansSinhala-Bold.ttf"},
    Script{HB_SCRIPT_THAI, false, "truetype/noto/NotoSansThai-Regular.ttf", "truetype/noto/NotoSansThai-Bold.ttf"},
    Script{HB_SCRIPT_LAO, false, "truetype/noto/NotoSansLao-Regular.ttf", "truetype/noto/NotoSansLao-Bold.ttf"},
    Script{HB_SCRIPT_TIBETAN, false, "truetype/noto/NotoSerifTibetan-Regular.ttf",
           "truetype/noto/NotoSerifTibetan-Bold.ttf"},
    Script{HB_SCRIPT_MYANMAR, false, "truetype/noto/NotoSansMyanmar-Regular.ttf",
           "truetype/noto/NotoSansMyanmar-Bold.ttf"},
    Script{HB_SCRIPT_GEORGIAN, false, "truetype/noto/NotoSansGeorgian-Regular.ttf",
           "truetype/noto/NotoSansGeorgian-Bold.ttf"},
    Script{HB_SCRIPT_ARMENIAN, false, "truetype/noto/NotoSansArmenian-Regular.ttf",
           "truetype/noto/NotoSansArmenian-Bold.ttf"},
    Script{HB_SCRIPT_ETHIOPIC, false, "truetype/noto/NotoSansEthiopic-Regular.ttf",
           "truetype/noto/NotoSansEthiopic-Bold.ttf"},
    Script{HB_SCRIPT_CHEROKEE, false, "truetype/noto/NotoSansCherokee-Regular.ttf",
           "truetype/noto/NotoSansCherokee-Bold.ttf"},
    Script{HB_SCRIPT_CANADIAN_SYLLABICS, false, "truetype/noto/NotoSansCanadianAboriginal-Regular.ttf",
           "truetype/noto/NotoSansCanadianAboriginal-Bold.ttf"},
    Script{HB_SCRIPT_KHMER, false, "truetype/noto/NotoSansKhmer-Regular.ttf", "truetype/noto/NotoSansKhmer-Bold.ttf"},
    Script{HB_SCRIPT_MONGOLIAN, false, "truetype/noto/NotoSansMongolian-Regular.ttf",
           "truetype/noto/NotoSansMongolian-Regular.ttf"},
    Script{HB_SCRIPT_JAVANESE, false, "truetype/noto/NotoSansJavanese-Regular.ttf",
           "truetype/noto/NotoSansJavanese-Bold.ttf"},
};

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
    Block{0x1780, 0x17FF, HB_SCRIPT_KHMER},
    Block{0x1800, 0x18AF, HB_SCRIPT_MONGOLIAN},
    Block{0x18B0, 0x18FF, HB_SCRIPT_CANADIAN_SYLLABICS},
    Block{0x19E0, 0x19FF, HB_SCRIPT_KHMER},
    Block{0x1C90, 0x1CBF, HB_SCRIPT_GEORGIAN},
    Block{0x2D00, 0x2D2F, HB_SCRIPT_GEORGIAN},
    Block{0x2D80, 0x2DDF, HB_SCRIPT_ETHIOPIC},
    Block{0xA8E0, 0xA8FF, HB_SCRIPT_DEVANAGARI},
    Block{0xA980, 0xA9DF, HB_SCRIPT_JAVANESE},
    Block{0xA9E0, 0xA9FF, HB_SCRIPT_MYANMAR},
    Block{0xAA60, 0xAA7F, HB_SCRIPT_MYANMAR},
    Block{0xAB00, 0xAB2F, HB_SCRIPT_ETHIOPIC},
    Block{0xAB70, 0xABBF, HB_SCRIPT_CHEROKEE},
    Block{0xFB13, 0xFB17, HB_SCRIPT_ARMENIAN},
    Block{0xFB1D, 0xFB4F, HB_SCRIPT_HEBREW},
    Block{0xFB50, 0xFDCF, HB_SCRIPT_ARABIC},
    Block{0xFDF0, 0xFDFF, HB_SCRIPT_ARABIC},
    Block{0xFE70, 0xFEFE, HB_SCRIPT_ARABIC},
};

static_assert(std::ranges::is_sorted(BLOCKS, {}, &Block::first));
// The blocks that scriptOf() passes over without a look.
static_assert(BLOCKS.front().first == 0x0530 && BLOCKS.back().last == 0xFEFE);
static_assert(std::ranges::none_of(BLOCKS,
                                   [](const Block& block) { return block.last >= 0x2E80 && block.first < 0xA8E0; }));

}  // namespace

const Script* scriptInBlocks(char32_t character) {
    const auto after = std::ranges::upper_bound(BLOCKS, character, {}, &Block::first);
    if (after == BLOCKS.begin() || character > std::prev(after)->last) return nullptr;
    const auto script = std::ranges::find(SCRIPTS, static_cast<std::uint32_t>(std::prev(after)->script), &Script::tag);
    return script == SCRIPTS.end() ? nullptr : &*script;
}

std::size_t indexOf(const Script& script) {
    return static_cast<std::size_t>(&script - SCRIPTS.data());
}

const Script& scriptAt(std::size_t index) {
    return SCRIPTS.at(index);
}

std::size_t numScripts() {
    return SCRIPTS.size();
}

std::size_t scriptRunLength(std::u32string_view text, std::size_t at) {
    const Script* script = at < text.size() ? scriptOf(text[at]) : nullptr;
    if (!script) return 0;
    std::size_t end = at + 1;
    // A joiner or a non-joiner between two of its letters belongs to the run, which its shaping asks for.
    const auto isJoinerBetween = [&](std::size_t place) {
        return (text[place] == ZERO_WIDTH_JOINER || text[place] == ZERO_WIDTH_NON_JOINER) && place + 1 < text.size() &&
               scriptOf(text[place + 1]) == script;
    };
    while (end < text.size() && (scriptOf(text[end]) == script || isJoinerBetween(end))) ++end;
    return end - at;
}

}  // namespace platform
