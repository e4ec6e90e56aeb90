/*
 * Converts between millisecond dates and ISO 8601 text in UTC. The formatters share two helpers
 * that differ only in the separator, which is empty for the basic form. Parsing goes the other way
 * by reducing both forms to bare digits, then reading fields of fixed width from the front. The
 * day is parsed first and becomes the base into which the time of day is written.
 */
#include "orvel/time/ISO8601Util.h"

#include <fmt/format.h>

#include <charconv>

namespace orvel {
namespace {

std::string formatDay(Millis date, std::string_view separator) {
    // The separator is argument 0 and is used twice, which is why the fields are numbered from 1.
    const auto time = CalendarTime::utc(date);
    return fmt::format("{1:04}{0}{2:02}{0}{3:02}", separator, time.year, time.month, time.day);
}

std::string formatTimeOfDay(Millis date, std::string_view separator) {
    const auto time = CalendarTime::utc(date);
    return fmt::format("{1:02}{0}{2:02}{0}{3:02}", separator, time.hours, time.minutes, time.seconds);
}

/// Takes up to `digits` characters off the front of `text`.
bool takeField(std::string_view& text, std::size_t digits, int& field) {
    // A short text yields a shorter field, and an empty one fails. Only the start of a field must
    // be a number, as from_chars stops at the first other character.
    const std::string_view taken = text.substr(0, digits);
    text.remove_prefix(taken.size());
    return std::from_chars(taken.data(), taken.data() + taken.size(), field).ec == std::errc();
}

}  // namespace

std::string ISO8601Util::formatExtendedDateTime(Millis date) {
    return formatExtendedDate(date) + "T" + formatExtendedTime(date) + "Z";
}

std::string ISO8601Util::formatBasicDateTime(Millis date) {
    return formatBasicDate(date) + "T" + formatBasicTime(date) + "Z";
}

std::string ISO8601Util::formatExtendedDate(Millis date) {
    return formatDay(date, "-");
}

std::string ISO8601Util::formatBasicDate(Millis date) {
    return formatDay(date, "");
}

std::string ISO8601Util::formatExtendedTime(Millis date) {
    return formatTimeOfDay(date, ":");
}

std::string ISO8601Util::formatBasicTime(Millis date) {
    return formatTimeOfDay(date, "");
}

std::optional<Millis> ISO8601Util::parseDateTimeString(std::string_view text) {
    constexpr std::size_t DAY_DIGITS = 8;
    std::string digits(text);
    // 2015-03-07T04:05:06+09:00 becomes 20150307040506+0900. The first 8 characters are the day,
    // the next 6 the time, and the rest is never read.
    std::erase_if(digits, [](char c) { return c == '-' || c == ':' || c == 'T' || c == 'Z'; });
    const auto day = parseBasicDate(digits);
    // A text with a day but nothing after it gives none, not midnight.
    return day && digits.size() > DAY_DIGITS ? parseBasicTime(digits.substr(DAY_DIGITS), *day) : std::nullopt;
}

std::optional<Millis> ISO8601Util::parseBasicDate(std::string_view text, Millis date) {
    auto time = CalendarTime::utc(date);
    // The fields must be read in this order, since each call removes its characters from the text.
    // The first failure ends the reading.
    const bool read = takeField(text, 4, time.year) && takeField(text, 2, time.month) && takeField(text, 2, time.day);
    return read ? std::optional(time.asUtc()) : std::nullopt;
}

std::optional<Millis> ISO8601Util::parseBasicTime(std::string_view text, Millis date) {
    auto time = CalendarTime::utc(date);
    const bool read =
        takeField(text, 2, time.hours) && takeField(text, 2, time.minutes) && takeField(text, 2, time.seconds);
    return read ? std::optional(time.asUtc()) : std::nullopt;
}

}  // namespace orvel
