#pragma once

#include <string>

#include "game/model/Prelude.h"
#include "platform/core/Clock.h"

namespace game {

/// Numbers, durations and dates as the player reads them. Dates are in the device's local time.
struct DisplayStringUtil {
    static constexpr double ITI_MAN = 1e4;
    static constexpr double JU_MAN = 1e5;
    static constexpr double ITI_OKU = 1e8;
    static constexpr double ICCHOU = 1e12;

    DisplayStringUtil() = delete;

    static std::string time(int minutes);  ///< 1時間5分
    /// Seconds below a minute, else `time` with a begun minute counted whole.
    static std::string timeBySec(int seconds);

    static std::string bigNumber(double number);  ///< 99.5, 99999, 12万3456, 1億1千万
    /// A real as the player reads it: to hundredths at most, in its shortest form (7.3, 0.85, 12.5, 2). The
    /// noise that sums and products of reals leave in their last digits never shows.
    static std::string realNumber(double number);
    /// The whole part of a real as `realNumber` writes it: 22.3 gives 22, and 22.999999999999996 gives 23.
    static std::string wholeNumber(double number);
    static std::string shortJpNum(int number);               ///< 9999, 12万
    static std::string increaseAndDecreaseValue(int value);  ///< +5, 0, -3
    static std::string percentToFactor(int percent);         ///< 1.25倍

    static std::string date_HMM(Millis date);    ///< 9:05
    static std::string date_MD(Millis date);     ///< 3/7
    static std::string date_MDHMM(Millis date);  ///< 3/7 9:05
};

}  // namespace game
