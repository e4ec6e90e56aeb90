#pragma once

#include <string>

#include "platform/core/Runtime.h"

namespace platform {

/// Registration for push messages. No push service reaches a desktop, so the token only names this install.
class PushNotifications : public Owner {
public:
    /// The id among the LocalNotifications of the one reminder that this service keeps.
    static constexpr int REMINDER_ID = -1;

    static PushNotifications& current() { return single<PushNotifications>(); }

    /// Only on the phones.
    bool isSupported() const;
    /// Answered by sigPermissionGiven on the next frame, unless notifications are denied.
    void registerDevice(const std::string& senderId);
    /// Takes the place of the reminder before it.
    void scheduleLocalNotification(const std::string& message, std::int64_t secondsSince1970, const std::string& title);

    /// With the device's token.
    Signal<const std::string&> sigPermissionGiven;
};

}  // namespace platform
