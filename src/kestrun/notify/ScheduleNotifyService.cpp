/*
 * Sends a reminder by one of two routes. On iOS it goes through scheduleOnDevice, which waits for
 * permission. Otherwise sendNotify only stores it in _pending, and sendNotificationForAndroid, run
 * when the app is deactivated, hands it to the server. _lastAndroidSchedule keeps the accepted
 * date, since the server is told by date which reminder to take off.
 */
#include "kestrun/notify/ScheduleNotifyService.h"

#include "kestrun/PlatformLink.h"
#include "kestrun/util/Time.h"
#include "orvel/time/DateSource.h"
#include "orvel/util/OsUtil.h"
#include "platform/core/Json.h"
#include "platform/host/NativeApplication.h"
#include "platform/native/PushNotifications.h"

namespace kestrun {

ScheduleNotifyService::ScheduleNotifyService() {
    if (OsUtil::isAndroid())
        NativeApplication::current().sigDeactivate.add(this, &ScheduleNotifyService::sendNotificationForAndroid);
}

Future<> ScheduleNotifyService::sendNotify(std::string key, std::string message, Millis date) {
    if (OsUtil::isIos()) co_return co_await scheduleOnDevice(message, date);

    // A date that has passed needs no removal.
    if (const auto due = _lastAndroidSchedule; due && *due > DateSource::currentDate()) {
        PlatformLink::current().unscheduleNotification(*due).then(this, [this, due] {
            // The answer may arrive after a newer request was accepted, so the date is cleared
            // only if it is still the one taken off.
            if (_lastAndroidSchedule == due) _lastAndroidSchedule.reset();
        });
    }
    // Replaces a request that is still held back; only the latest is sent.
    _pending = {message, date, key};
}

Future<> ScheduleNotifyService::cancelNotify(std::optional<Millis> date) {
    // The device keeps one reminder, so one that is ten years off takes the place of the real one.
    if (OsUtil::isIos()) co_return co_await scheduleOnDevice("..", DateSource::currentDate() + Time::day(3650));

    // A request not yet handed over is dropped here and never reaches the server.
    _pending.reset();
    if (date) co_await PlatformLink::current().unscheduleNotification(*date);
}

Future<> ScheduleNotifyService::sendNotificationForAndroid() {
    // Emptied before the wait, so that another deactivation meanwhile does not send the same
    // request twice.
    const auto request = std::exchange(_pending, std::nullopt);
    if (!request) co_return;
    const Json params = {{"collapse_key", request->key}};
    co_await PlatformLink::current().clearAndScheduleNotification(request->date, request->message, params);
    _lastAndroidSchedule = request->date;
}

Future<> ScheduleNotifyService::scheduleOnDevice(std::string message, Millis date) {
    const Setting& app = PlatformLink::current().setting;
    PushNotifications& push = PushNotifications::current();
    push.registerDevice(app.gcmProjectNumber);
    co_await Futures::next(push.sigPermissionGiven);
    // The schedule call gets seconds, while dates here are milliseconds: 90000 becomes 90.
    push.scheduleLocalNotification(message, date / MILLIS_PER_SECOND, app.name);
}

}  // namespace kestrun
