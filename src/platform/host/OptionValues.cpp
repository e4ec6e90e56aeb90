/*
 * Reads option values into unsigned 64-bit integers, and writes the limits back as text for the
 * message when a value is out of range. A whole number is a fraction of zero places:
 * fractionOption drops the point, pads the digits and leaves overflow to decimalDigits. Sizes look
 * up their unit in a table whose order also decides which names sizeText writes.
 */
#include "platform/host/OptionValues.h"

#include <fmt/format.h>

#include <CLI/Error.hpp>
#include <array>
#include <charconv>
#include <utility>

namespace platform {
namespace {

struct Unit {
    std::string_view name;
    // The bytes are the count shifted left by this many bits: "3kB" is 3 << 10 = 3072.
    int shift;
};

/// The first name of each size is the one that `sizeText` writes.
constexpr std::array UNITS{
    Unit{"TB", 40}, Unit{"T", 40},   Unit{"TiB", 40}, Unit{"GB", 30}, Unit{"G", 30}, Unit{"GiB", 30},
    Unit{"MB", 20}, Unit{"M", 20},   Unit{"MiB", 20}, Unit{"kB", 10}, Unit{"k", 10}, Unit{"K", 10},
    Unit{"KB", 10}, Unit{"KiB", 10}, Unit{"B", 0},    Unit{"", 0},
};

/// "1.5" for 1500 in units of 3 places.
std::string fractionText(std::uint64_t units, int places) {
    std::uint64_t scale = 1;
    for (int place = 0; place < places; ++place) scale *= 10;
    std::string text = std::to_string(units / scale);
    if (units % scale == 0) return text;
    // Padded to keep the zeros after the point: 1050 in 3 places leaves 50, which becomes "050",
    // then "05", for "1.05". The trimming stops in time because the remainder is not zero here.
    std::string fraction = fmt::format("{:0{}}", units % scale, places);
    while (fraction.ends_with('0')) fraction.pop_back();
    return text + "." + fraction;
}

[[noreturn]] void refuseRange(const std::string& option, std::string_view text, const std::string& least,
                              const std::string& most) {
    throw CLI::ValidationError(option, fmt::format("Value {} not in range {} to {}", text, least, most));
}

}  // namespace

std::optional<std::uint64_t> decimalDigits(std::string_view text) {
    std::uint64_t value = 0;
    // An empty text holds no wrong character either, so it needs its own test. After this line
    // only overflow can fail, as 18446744073709551616 does.
    if (text.empty() || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::uint64_t wholeNumberOption(const std::string& option, std::string_view text, std::uint64_t least,
                                std::uint64_t most) {
    return fractionOption(option, text, 0, least, most);
}

std::uint64_t fractionOption(const std::string& option, std::string_view text, int places, std::uint64_t least,
                             std::uint64_t most) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // Without the test for npos, npos + 1 would wrap to 0 and the whole text would be taken for
    // its own fraction.
    const std::string_view fraction = point == text.npos ? "" : text.substr(point + 1);
    const auto isDigits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == part.npos;
    };
    // Digits are needed on both sides of a point, so "1." and ".5" are refused; with 0 places any
    // point is.
    const bool isWritten =
        isDigits(whole) && (point == text.npos || (isDigits(fraction) && std::ssize(fraction) <= places));
    if (!isWritten) {
        throw CLI::ValidationError(
            option, places == 0 ? fmt::format("{} is not a whole number in decimal digits", text)
                                : fmt::format("{} is not a number in decimal digits with at most {} after the point",
                                              text, places));
    }
    // "1.5" with 3 places becomes "1", "5" and "00", so 1500. The subtraction cannot wrap, since
    // the fraction has at most `places` digits by now.
    const std::string digits = std::string(whole) + std::string(fraction) +
                               std::string(static_cast<std::size_t>(places) - fraction.size(), '0');
    const auto value = decimalDigits(digits);
    // A number too large for 64 bits has no value here and is reported as out of range.
    if (!value || *value < least || *value > most)
        refuseRange(option, text, fractionText(least, places), fractionText(most, places));
    return *value;
}

std::uint64_t sizeOption(const std::string& option, std::string_view text, std::uint64_t least, std::uint64_t most) {
    // When the text is all digits, the unit's name is empty, which the table's last entry takes as
    // bytes.
    const std::size_t unitAt = std::min(text.find_first_not_of("0123456789"), text.size());
    const std::string_view name = text.substr(unitAt);
    const auto* unit = std::ranges::find(UNITS, name, &Unit::name);
    if (unitAt == 0 || unit == UNITS.end()) {
        throw CLI::ValidationError(
            option, fmt::format("{} is not a size: a whole number, alone or with B, kB, MB, GB or TB", text));
    }
    const auto count = decimalDigits(text.substr(0, unitAt));
    // Compared before shifting, so that no high bits are lost: for "TB" the count may be 16777215
    // at most, as 16777216 << 40 would be 2 to the 64th. The shifts below run only when this
    // holds.
    const bool fits = count && *count <= (std::uint64_t{0} - 1) >> unit->shift;
    if (!fits || (*count << unit->shift) < least || (*count << unit->shift) > most)
        refuseRange(option, text, sizeText(least), sizeText(most));
    return *count << unit->shift;
}

std::string sizeText(std::uint64_t bytes) {
    for (const Unit& unit : UNITS) {
        // Relies on UNITS keeping equal shifts side by side, from the largest down: an entry whose
        // neighbour before it has another shift is the first of its size.
        const bool isFirstOfItsSize = unit.shift > 0 && (&unit == UNITS.data() || (&unit - 1)->shift != unit.shift);
        if (isFirstOfItsSize && bytes != 0 && bytes % (std::uint64_t{1} << unit.shift) == 0)
            return fmt::format("{}{}", bytes >> unit.shift, unit.name);
    }
    return fmt::format("{} bytes", bytes);
}

}  // namespace platform
