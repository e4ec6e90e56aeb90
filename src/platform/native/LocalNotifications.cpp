/*
 * Keeps reminders by id with an absolute due time, and hands each to the desktop once the clock
 * has reached it. The constructor restores the saved ones and hooks the check to the poll signal.
 * Each change to the pending map is followed by a save of the whole map, so the next run finds the
 * same reminders.
 */
#include "platform/native/LocalNotifications.h"

#include <cmath>

#include "platform/core/Json.h"
#include "platform/host/NativeApplication.h"
#include "platform/native/Desktop.h"
#include "platform/native/SystemRecord.h"

namespace platform {
namespace {

constexpr std::string_view NOTIFICATIONS_RECORD = "notifications";

}  // namespace

LocalNotifications::LocalNotifications() {
    SystemRecord::load(NOTIFICATIONS_RECORD, [this](const Json& record) {
        for (const Json& entry : record) {
            const Pending pending{entry.at("due"), entry.at("title"), entry.at("body")};
            // One that is due exactly now counts as missed too. Should an id occur twice, the
            // first one stays.
            if (pending.due > Runtime::current().clock().now()) _pending.emplace(entry.at("id").get<int>(), pending);
        }
    });
    Runtime::current().sigPoll.add(this, &LocalNotifications::showWhatIsDue);
}

bool LocalNotifications::isSupported() const {
    return NativeApplication::current().options.device != DeviceKind::DESKTOP;
}

bool LocalNotifications::requestPermission() {
    // Only an undecided permission turns into a grant; a denial stays.
    if (permission == NotificationPermission::NOT_DETERMINED) permission = NotificationPermission::AUTHORISED;
    return permission == NotificationPermission::AUTHORISED;
}

void LocalNotifications::schedule(const LocalNotification& notification) {
    // Stored as a moment, not a delay, so it still holds after a restart. A delay of 1.5 becomes
    // now + 1500 ms; zero or less falls due at the next poll.
    _pending[notification.id] = {
        Runtime::current().clock().now() + std::llround(notification.delay * MILLIS_PER_SECOND), notification.title,
        notification.body.empty() ? notification.alert : notification.body};
    save();
}

void LocalNotifications::cancel(int id) {
    // An unknown id changes nothing, so nothing is written.
    if (_pending.erase(id) > 0) save();
}

void LocalNotifications::showWhatIsDue() {
    // Showing and removing are one step, so a reminder is not shown again at the next poll.
    // Several that are due together appear in the order of their ids.
    const auto shown = std::erase_if(_pending, [](const auto& entry) {
        const Pending& pending = entry.second;
        if (pending.due > Runtime::current().clock().now()) return false;
        Desktop::current().showNotification(pending.title, pending.body);
        return true;
    });
    // This runs at every poll, so the record is written only when something has gone.
    if (shown > 0) save();
}

void LocalNotifications::save() const {
    Json record = Json::array();
    for (const auto& [id, pending] : _pending) {
        // The constructor reads these same keys; change them together.
        record.push_back({{"id", id}, {"due", pending.due}, {"title", pending.title}, {"body", pending.body}});
    }
    SystemRecord::save(NOTIFICATIONS_RECORD, record);
}

}  // namespace platform
