#include "platform/text/EmojiSequences.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/TypedNames.h"

namespace platform {

namespace {

constexpr char32_t TEXT_PRESENTATION = U'\uFE0E';
constexpr char32_t EMOJI_PRESENTATION = U'\uFE0F';
constexpr char32_t KEYCAP = U'\u20E3';
constexpr char32_t CANCEL_TAG = U'\U000E007F';

bool within(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

/// The characters below the pictographs' plane that are pictures even without a selector, as ⭐ and ⚽.
constexpr std::array<std::pair<char32_t, char32_t>, 43> PICTURES_BY_DEFAULT{{
    {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},
    {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},
    {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
    {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},
    {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F201, 0x1F201}, {0x1F21A, 0x1F21A}, {0x1F22F, 0x1F22F},
    {0x1F232, 0x1F236}, {0x1F238, 0x1F23A}, {0x1F250, 0x1F251},
}};

bool isSkinTone(char32_t character) {
    return within(character, U'\U0001F3FB', U'\U0001F3FF');
}

bool isRegionalIndicator(char32_t character) {
    return within(character, U'\U0001F1E6', U'\U0001F1FF');
}

bool isKeycapBase(char32_t character) {
    return within(character, U'0', U'9') || character == U'#' || character == U'*';
}

/// Pictures unless a selector asks for text. The pictographs' plane from its people and things on holds few that are
/// not; the typefaces draw those few as text when the colour one has no picture for them.
bool isPictureByDefault(char32_t character) {
    if (within(character, U'\U0001F300', U'\U0001FAFF')) return true;
    return std::ranges::any_of(PICTURES_BY_DEFAULT,
                               [character](const auto& range) { return within(character, range.first, range.second); });
}

/// The length of one emoji with what may follow it, from `at`, or 0 when a picture is not asked for there.
std::size_t elementLength(std::u32string_view text, std::size_t at) {
    const auto next = [&](std::size_t offset) { return at + offset < text.size() ? text[at + offset] : 0; };
    const char32_t first = text[at];
    if (isRegionalIndicator(first)) return isRegionalIndicator(next(1)) ? 2 : 1;
    if (isKeycapBase(first)) {
        if (next(1) == KEYCAP) return 2;
        return next(1) == EMOJI_PRESENTATION && next(2) == KEYCAP ? 3 : 0;
    }
    if (!isEmoji(first) || next(1) == TEXT_PRESENTATION) return 0;
    std::size_t length = 1;
    if (next(length) == EMOJI_PRESENTATION) ++length;
    if (isSkinTone(next(length))) ++length;
    // A flag of a part of a country, as 🏴󠁧󠁢󠁳󠁣󠁴󠁿, spells its region in tags.
    std::size_t tags = length;
    while (within(next(tags), U'\U000E0020', U'\U000E007E')) ++tags;
    if (tags > length && next(tags) == CANCEL_TAG) length = tags + 1;
    const bool isAskedFor = length > 1 || isPictureByDefault(first);
    return isAskedFor ? length : 0;
}

}  // namespace

std::size_t emojiSequenceLength(std::u32string_view text, std::size_t at) {
    if (at >= text.size() || !mayBeginEmoji(text[at])) return 0;
    const auto joinsAt = [text](std::size_t place) {
        return place + 1 < text.size() && text[place] == ZERO_WIDTH_JOINER && isEmoji(text[place + 1]);
    };
    std::size_t length = elementLength(text, at);
    // An emoji that is text alone begins a joined picture all the same, as ❤ in ❤‍🔥 written without its
    // selector.
    if (length == 0 && isEmoji(text[at]) && joinsAt(at + 1)) length = 1;
    if (length == 0) return 0;
    // The emoji after a joiner is part of the picture whether or not it would be one alone, as ♀ in 🏃‍♀️.
    while (joinsAt(at + length)) {
        const std::size_t joined = at + length + 1;
        std::size_t extra = elementLength(text, joined);
        if (extra == 0) extra = text.size() > joined + 1 && text[joined + 1] == EMOJI_PRESENTATION ? 2 : 1;
        length += 1 + extra;
    }
    return length;
}

}  // namespace platform
