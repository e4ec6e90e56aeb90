#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "orvel/Prelude.h"
#include "platform/core/Clock.h"

namespace orvel {

/// The date forms of the server's data, all in UTC. Parsing gives none for a field that is no number.
struct ISO8601Util {
    ISO8601Util() = delete;

    static std::string formatExtendedDateTime(Millis date);  ///< 2015-03-07T04:05:06Z
    static std::string formatBasicDateTime(Millis date);     ///< 20150307T040506Z
    static std::string formatExtendedDate(Millis date);
    static std::string formatBasicDate(Millis date);
    static std::string formatExtendedTime(Millis date);
    static std::string formatBasicTime(Millis date);

    /// Either form. A fraction of a second or a time-zone offset is ignored.
    static std::optional<Millis> parseDateTimeString(std::string_view text);
    /// `date` with its day replaced by YYYYMMDD.
    static std::optional<Millis> parseBasicDate(std::string_view text, Millis date = 0);
    /// `date` with its time of day replaced by HHMMSS.
    static std::optional<Millis> parseBasicTime(std::string_view text, Millis date = 0);
};

}  // namespace orvel
