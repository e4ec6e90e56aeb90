#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/native/LocalNotifications.h"

namespace game {

/// Reminders that the device shows later. Ask `isSupported` first.
class NotificationsUtil {
public:
    NotificationsUtil() = delete;

    static bool isSupported() { return service().isSupported(); }
    static LocalNotifications& service() { return LocalNotifications::current(); }
    /// Asks for the player's permission when that is still open, and tells whether it has scheduled the reminder.
    static Future<bool> notify(const LocalNotification& notification);
    static void cancel(int id) { service().cancel(id); }
};

}  // namespace game
