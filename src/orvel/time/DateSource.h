/*
 * Keeps the difference between server and device time and adds it to each reading, so the clock
 * runs on between updates. Until initDate() is called the difference is 0.
 */
#pragma once

#include "orvel/Prelude.h"
#include "platform/core/Runtime.h"

namespace orvel {

/// The game's clock: the device's, corrected to the server's.
class DateSource {
public:
    DateSource() = delete;

    static Millis currentDate() { return deviceDate() + single<Offset>().millis; }
    // With the server at 5000 and the device at 3000 the offset is 2000, so a device time of 3500
    // reads as 5500.
    static void initDate(Millis serverDate) { single<Offset>().millis = serverDate - deviceDate(); }
    static void setDebugDate(Millis date) { initDate(date); }

private:
    struct Offset {
        Millis millis = 0;
    };

    static Millis deviceDate() { return Runtime::current().clock().now(); }
};

}  // namespace orvel
