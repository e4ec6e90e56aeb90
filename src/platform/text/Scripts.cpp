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
    Script{HB_SCRIPT_SYRIAC, true, "truetype/noto/NotoSansSyriac-Regular.ttf",
           "truetype/noto/NotoSansSyriac-Regular.ttf"},
    Script{HB_SCRIPT_ADLAM, true, "truetype/noto/NotoSansAdlam-Regular.ttf", "truetype/noto/NotoSansAdlam-Bold.ttf"},
    Script{HB_SCRIPT_HANIFI_ROHINGYA, true, "truetype/noto/NotoSansHanifiRohingya-Regular.ttf",
           "truetype/noto/NotoSansHanifiRohingya-Bold.ttf"},
    Script{HB_SCRIPT_MENDE_KIKAKUI, true, "truetype/noto/NotoSansMendeKikakui-Regular.ttf",
           "truetype/noto/NotoSansMendeKikakui-Regular.ttf"},
    Script{HB_SCRIPT_TAGALOG, false, "truetype/noto/NotoSansTagalog-Regular.ttf",
           "truetype/noto/NotoSansTagalog-Regular.ttf"},
    Script{HB_SCRIPT_LIMBU, false, "truetype/noto/NotoSansLimbu-Regular.ttf",
           "truetype/noto/NotoSansLimbu-Regular.ttf"},
    Script{HB_SCRIPT_TAI_LE, false, "truetype/noto/NotoSansTaiLe-Regular.ttf",
           "truetype/noto/NotoSansTaiLe-Regular.ttf"},
    Script{HB_SCRIPT_NEW_TAI_LUE, false, "truetype/noto/NotoSansNewTaiLue-Regular.ttf",
           "truetype/noto/NotoSansNewTaiLue-Regular.ttf"},
    Script{HB_SCRIPT_BUGINESE, false, "truetype/noto/NotoSansBuginese-Regular.ttf",
           "truetype/noto/NotoSansBuginese-Regular.ttf"},
    Script{HB_SCRIPT_TAI_THAM, false, "truetype/noto/NotoSansTaiTham-Regular.ttf",
           "truetype/noto/NotoSansTaiTham-Bold.ttf"},
    Script{HB_SCRIPT_BALINESE, false, "truetype/noto/NotoSansBalinese-Regular.ttf",
           "truetype/noto/NotoSansBalinese-Bold.ttf"},
    Script{HB_SCRIPT_SUNDANESE, false, "truetype/noto/NotoSansSundanese-Regular.ttf",
           "truetype/noto/NotoSansSundanese-Bold.ttf"},
    Script{HB_SCRIPT_BATAK, false, "truetype/noto/NotoSansBatak-Regular.ttf",
           "truetype/noto/NotoSansBatak-Regular.ttf"},
    Script{HB_SCRIPT_LEPCHA, false, "truetype/noto/NotoSansLepcha-Regular.ttf",
           "truetype/noto/NotoSansLepcha-Regular.ttf"},
    Script{HB_SCRIPT_OL_CHIKI, false, "truetype/noto/NotoSansOlChiki-Regular.ttf",
           "truetype/noto/NotoSansOlChiki-Bold.ttf"},
    Script{HB_SCRIPT_YI, false, "truetype/noto/NotoSansYi-Regular.ttf", "truetype/noto/NotoSansYi-Regular.ttf"},
    Script{HB_SCRIPT_VAI, false, "truetype/noto/NotoSansVai-Regular.ttf", "truetype/noto/NotoSansVai-Regular.ttf"},
    Script{HB_SCRIPT_BAMUM, false, "truetype/noto/NotoSansBamum-Regular.ttf", "truetype/noto/NotoSansBamum-Bold.ttf"},
    Script{HB_SCRIPT_SYLOTI_NAGRI, false, "truetype/noto/NotoSansSylotiNagri-Regular.ttf",
           "truetype/noto/NotoSansSylotiNagri-Regular.ttf"},
    Script{HB_SCRIPT_SAURASHTRA, false, "truetype/noto/NotoSansSaurashtra-Regular.ttf",
           "truetype/noto/NotoSansSaurashtra-Regular.ttf"},
    Script{HB_SCRIPT_KAYAH_LI, false, "truetype/noto/NotoSansKayahLi-Regular.ttf",
           "truetype/noto/NotoSansKayahLi-Bold.ttf"},
    Script{HB_SCRIPT_REJANG, false, "truetype/noto/NotoSansRejang-Regular.ttf",
           "truetype/noto/NotoSansRejang-Regular.ttf"},
    Script{HB_SCRIPT_CHAM, false, "truetype/noto/NotoSansCham-Regular.ttf", "truetype/noto/NotoSansCham-Bold.ttf"},
    Script{HB_SCRIPT_TAI_VIET, false, "truetype/noto/NotoSansTaiViet-Regular.ttf",
           "truetype/noto/NotoSansTaiViet-Regular.ttf"},
    Script{HB_SCRIPT_MEETEI_MAYEK, false, "truetype/noto/NotoSansMeeteiMayek-Regular.ttf",
           "truetype/noto/NotoSansMeeteiMayek-Bold.ttf"},
    Script{HB_SCRIPT_OSMANYA, false, "truetype/noto/NotoSansOsmanya-Regular.ttf",
           "truetype/noto/NotoSansOsmanya-Regular.ttf"},
    Script{HB_SCRIPT_OSAGE, false, "truetype/noto/NotoSansOsage-Regular.ttf",
           "truetype/noto/NotoSansOsage-Regular.ttf"},
    Script{HB_SCRIPT_CHAKMA, false, "truetype/noto/NotoSansChakma-Regular.ttf",
           "truetype/noto/NotoSansChakma-Regular.ttf"},
    Script{HB_SCRIPT_NEWA, false, "truetype/noto/NotoSansNewa-Regular.ttf", "truetype/noto/NotoSansNewa-Regular.ttf"},
    Script{HB_SCRIPT_WARANG_CITI, false, "truetype/noto/NotoSansWarangCiti-Regular.ttf",
           "truetype/noto/NotoSansWarangCiti-Regular.ttf"},
    Script{HB_SCRIPT_MASARAM_GONDI, false, "truetype/noto/NotoSansMasaramGondi-Regular.ttf",
           "truetype/noto/NotoSansMasaramGondi-Regular.ttf"},
    Script{HB_SCRIPT_GUNJALA_GONDI, false, "truetype/noto/NotoSansGunjalaGondi-Regular.ttf",
           "truetype/noto/NotoSansGunjalaGondi-Regular.ttf"},
    Script{HB_SCRIPT_PAHAWH_HMONG, false, "truetype/noto/NotoSansPahawhHmong-Regular.ttf",
           "truetype/noto/NotoSansPahawhHmong-Regular.ttf"},
    Script{HB_SCRIPT_MIAO, false, "truetype/noto/NotoSansMiao-Regular.ttf", "truetype/noto/NotoSansMiao-Regular.ttf"},
    Script{HB_SCRIPT_NYIAKENG_PUACHUE_HMONG, false, "truetype/noto/NotoSerifNyiakengPuachueHmong-Regular.ttf",
           "truetype/noto/NotoSerifNyiakengPuachueHmong-Bold.ttf"},
    Script{HB_SCRIPT_WANCHO, false, "truetype/noto/NotoSansWancho-Regular.ttf",
           "truetype/noto/NotoSansWancho-Regular.ttf"},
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

static_assert(std::ranges::is_sorted(BLOCKS, {}, &Block::first));
// The blocks that scriptOf() passes over without a look.
static_assert(BLOCKS.front().first == 0x0530 && BLOCKS.back().last < 0x1F000);
static_assert(std::ranges::none_of(BLOCKS, [](const Block& block) {
    return (block.last >= 0x2E80 && block.first < 0xA000) || (block.last > 0xFEFE && block.first < 0x10000);
}));
// A laid-out character numbers its script in a byte.
static_assert(SCRIPTS.size() < 255);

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
