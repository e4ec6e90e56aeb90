#pragma once

#include <optional>
#include <string>

#include "kestrun/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/core/Runtime.h"

namespace kestrun {

struct ScheduledNotification {
    std::string message;
    Millis date = 0;
    /// The server's collapse key.
    std::string key;
};

/// Keeps one reminder for the player. iOS schedules it on the device at once. On Android the server sends it, and
/// hears of the latest request only when the app goes to the background.
class ScheduleNotifyService : public Owner {
public:
    static ScheduleNotifyService& instance() { return single<ScheduleNotifyService>(); }

    ScheduleNotifyService();

    Future<> sendNotify(std::string key, std::string message, Millis date);
    /// With a date, Android also takes that reminder off the server.
    Future<> cancelNotify(std::optional<Millis> date = {});
    /// Hands the held-back request to the server. One that is refused is lost.
    Future<> sendNotificationForAndroid();

private:
    Future<> scheduleOnDevice(std::string message, Millis date);

    std::optional<ScheduledNotification> _pending;
    /// Of the last request that the server accepted.
    std::optional<Millis> _lastAndroidSchedule;
};

}  // namespace kestrun
