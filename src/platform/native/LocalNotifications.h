#pragma once

#include <map>
#include <string>

#include "platform/core/Runtime.h"

namespace platform {

struct LocalNotification {
    int id = 0;
    /// Seconds from now.
    double delay = 0;
    /// Stands in for an empty body.
    std::string alert;
    std::string title;
    std::string body;
    std::string icon;
};

enum class NotificationPermission { NOT_DETERMINED, AUTHORISED, DENIED };

/// Reminders by the wall clock, shown on the desktop while the game runs. They outlive the run; one that falls due
/// while the game is closed is dropped.
class LocalNotifications : public Owner {
public:
    struct Pending {
        Millis due = 0;
        std::string title;
        std::string body;
    };

    LocalNotifications();

    static LocalNotifications& current() { return single<LocalNotifications>(); }

    /// Only on the phones.
    bool isSupported() const;
    /// Granted unless it has been denied: the desktop has its own switch for notifications.
    bool requestPermission();
    /// Replaces the pending one of that id.
    void schedule(const LocalNotification& notification);
    void cancel(int id);
    /// By id.
    const std::map<int, Pending>& pending() const { return _pending; }

    NotificationPermission permission = NotificationPermission::NOT_DETERMINED;

private:
    void showWhatIsDue();
    void save() const;

    std::map<int, Pending> _pending;
};

}  // namespace platform
