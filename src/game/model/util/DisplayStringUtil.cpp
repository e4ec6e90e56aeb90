/*
 * Writes numbers, durations and dates as short Japanese text. Large numbers are cut into groups of
 * four digits, of which the two highest are shown, while small ones go through `realNumber`, which
 * rounds to hundredths first.
 */
#include "game/model/util/DisplayStringUtil.h"

#include <fmt/format.h>

namespace game {
namespace {

/// The real that a player means by `number`: what lies below a hundredth is the noise of adding up reals.
double toHundredths(double number) {
    // NaN and the infinities pass through unrounded.
    return std::isfinite(number) ? roundHalfUp(number * 100) / 100 : number;
}

std::string wholeDigits(double number) {
    // Without the floor the format would round, and 12.9 would read 13.
    return fmt::format("{:.0f}", std::floor(number));
}

/// The four digits of a unit that has `lowerDigits` below it. "3000" reads 3千, and "0000" is left out.
std::string digitGroup(const std::string& digits, std::size_t lowerDigits, std::string_view unit) {
    // `digits` needs at least `lowerDigits` + 4 characters, which the thresholds in `bigNumber`
    // ensure. Of "1234500000000" with 8 lower digits, this takes "2345".
    const std::string group = digits.substr(digits.size() - lowerDigits - 4, 4);
    if (group == "0000") return "";
    return group.ends_with("000") ? fmt::format("{}千{}", group.front(), unit) : fmt::format("{}{}", group, unit);
}

}  // namespace

std::string DisplayStringUtil::time(int minutes) {
    // 125 minutes give 2 hours and a rest of 5. A part of 0 is left out, and zero or negative
    // minutes read 0分.
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    std::string text;
    if (hours > 0) text += fmt::format("{}時間", hours);
    if (rest > 0) text += fmt::format("{}分", rest);
    return text.empty() ? "0分" : text;
}

std::string DisplayStringUtil::timeBySec(int seconds) {
    // Dividing by 60.0 keeps the fraction for the ceiling: 61 seconds become 2 minutes.
    return seconds < 60 ? fmt::format("{}秒", seconds) : time(toInt32(std::ceil(seconds / 60.0)));
}

std::string DisplayStringUtil::bigNumber(double number) {
    // The negated test also catches NaN, which has no digits to group.
    if (!(number > 100) || std::isinf(number)) return realNumber(number);

    const std::string digits = wholeDigits(number);
    // What lies below the second unit is cut off, not rounded: 1234599999999 reads 1兆2345億.
    if (number >= ICCHOU) return wholeDigits(number / ICCHOU) + "兆" + digitGroup(digits, 8, "億");
    if (number >= ITI_OKU) return wholeDigits(number / ITI_OKU) + "億" + digitGroup(digits, 4, "万");
    if (number >= JU_MAN) {
        // Zeros in front are kept, so 120005 reads 12万0005.
        const std::string lastFour = digits.substr(digits.size() - 4);
        return wholeDigits(number / ITI_MAN) + "万" + (lastFour == "0000" ? "" : lastFour);
    }
    return digits;
}

std::string DisplayStringUtil::realNumber(double number) {
    return numberToString(toHundredths(number));
}

std::string DisplayStringUtil::wholeNumber(double number) {
    return numberToString(std::trunc(toHundredths(number)));
}

std::string DisplayStringUtil::shortJpNum(int number) {
    // Cuts off the rest: 129999 reads 12万.
    return number >= ITI_MAN ? wholeDigits(number / ITI_MAN) + "万" : std::to_string(number);
}

std::string DisplayStringUtil::increaseAndDecreaseValue(int value) {
    return (value > 0 ? "+" : "") + std::to_string(value);
}

std::string DisplayStringUtil::percentToFactor(int percent) {
    return realNumber(percent / 100.0) + "倍";
}

std::string DisplayStringUtil::date_HMM(Millis date) {
    const auto local = CalendarTime::local(date);
    return fmt::format("{}:{:02}", local.hours, local.minutes);
}

std::string DisplayStringUtil::date_MD(Millis date) {
    const auto local = CalendarTime::local(date);
    return fmt::format("{}/{}", local.month, local.day);
}

std::string DisplayStringUtil::date_MDHMM(Millis date) {
    return date_MD(date) + " " + date_HMM(date);
}

}  // namespace game
