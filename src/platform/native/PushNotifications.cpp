/*
 * Stands in for a push service: registering yields a token made on this machine, and the scheduled
 * message becomes a local notification under one fixed id.
 */
#include "platform/native/PushNotifications.h"

#include "platform/io/Digest.h"
#include "platform/io/Files.h"
#include "platform/native/LocalNotifications.h"

namespace platform {

bool PushNotifications::isSupported() const {
    return LocalNotifications::current().isSupported();
}

void PushNotifications::registerDevice(const std::string& senderId) {
    if (!LocalNotifications::current().requestPermission()) return;
    // The same sender and data directory give the same token in each run.
    const std::string token = toHex(sha256(asBytes(senderId + Files::dataDirectory().string())));
    Runtime::current().sigPoll.addOnce(this, [this, token] { sigPermissionGiven.dispatch(token); });
}

void PushNotifications::scheduleLocalNotification(const std::string& message, std::int64_t secondsSince1970,
                                                  const std::string& title) {
    // schedule() wants a delay and adds the clock again. For second 1000 with the clock at 940000
    // ms this gives 60000 ms, so 60 seconds; a past time gives a negative delay and shows at the
    // next poll.
    const Millis delay = secondsSince1970 * MILLIS_PER_SECOND - Runtime::current().clock().now();
    LocalNotifications::current().schedule(
        {.id = REMINDER_ID, .delay = static_cast<double>(delay) / MILLIS_PER_SECOND, .title = title, .body = message});
}

}  // namespace platform
