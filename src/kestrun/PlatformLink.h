#pragma once

#include <functional>
#include <string>

#include "kestrun/Prelude.h"
#include "orvel/async/Futures.h"
#include "orvel/core/Setting.h"
#include "platform/core/JsonFwd.h"
#include "platform/core/Runtime.h"

namespace kestrun {

/// All that the kit asks of the platform client. The app fills it in when it starts.
struct PlatformLink {
    static PlatformLink& current() { return single<PlatformLink>(); }

    Setting setting;
    /// A report for the remote log.
    Signal<const Json&> sigCrashReport;
    /// The server's push messages. Unless they are connected, both fail as on a device without any.
    std::function<Future<>(Millis date, const std::string& text, const Json& params)> clearAndScheduleNotification =
        [](auto&&...) { return noPushService(); };
    std::function<Future<>(Millis date)> unscheduleNotification = [](Millis) { return noPushService(); };

private:
    static Future<> noPushService() { return Futures::error(Error("This device has no push notifications")); }
};

}  // namespace kestrun
