/*
 * Each scheduling or group call registers the device with the platform, waits for its push token,
 * and only then posts a request that holds the token. The token is not kept here, so the whole
 * sequence runs again for the next call. The posts go without an access token.
 */
#include "orvel/wobbix/rpc/PushNotificationsRpc.h"

#include "orvel/util/OsUtil.h"
#include "orvel/wobbix/Wobbix.h"
#include "platform/native/PushNotifications.h"

namespace orvel {
namespace {

Json orEmptyObject(const Json& params) {
    return params.is_null() ? Json::object() : params;
}

}  // namespace

// The arguments are taken by value because the coroutine suspends while it waits for the token,
// and the caller's text and params may be gone by then. `method` can stay a pointer, since the
// callers pass literals.
template <class... Arguments>
Future<Json> PushNotificationsRpc::postForDevice(const char* method, Arguments... arguments) {
    const std::string token = co_await getPushToken();
    co_return co_await post(JsonRpcRequest(method, wobbix->setting().id, token, arguments...));
}

// `groupId` is a copy for the time spent waiting, too.
Future<Json> PushNotificationsRpc::postForGroup(const char* method, std::string groupId) {
    const std::string token = co_await getPushToken();
    co_return co_await post(JsonRpcRequest(method, wobbix->setting().id, groupId, token));
}

Future<Json> PushNotificationsRpc::scheduleNotification(Millis date, const std::string& text, const Json& params) {
    return postForDevice("scheduleNotification", date, text, orEmptyObject(params));
}

Future<Json> PushNotificationsRpc::clearAndScheduleNotification(Millis date, const std::string& text,
                                                                const Json& params) {
    return postForDevice("clearAndScheduleNotification", date, text, orEmptyObject(params));
}

Future<Json> PushNotificationsRpc::rescheduleNotification(Millis cancelDate, Millis date, const std::string& text,
                                                          const Json& params) {
    return postForDevice("rescheduleNotification", cancelDate, date, text, orEmptyObject(params));
}

Future<Json> PushNotificationsRpc::unscheduleNotification(Millis cancelDate) {
    return postForDevice("unscheduleNotification", cancelDate);
}

Future<Json> PushNotificationsRpc::subscribeGroup(const std::string& groupId) {
    return postForGroup("subscribeGroup", groupId);
}

Future<Json> PushNotificationsRpc::unsubscribeGroup(const std::string& groupId) {
    return postForGroup("unsubscribeGroup", groupId);
}

Future<std::string> PushNotificationsRpc::getPushToken() {
    PushNotifications& push = PushNotifications::current();
    if (!push.isSupported()) return Futures::error<std::string>(Error("This device has no push notifications"));
    // The wait is set up before registering, so that a permission signalled from within
    // registerDevice() is not missed.
    const auto permission = Futures::next(push.sigPermissionGiven);
    push.registerDevice(wobbix->setting().gcmProjectNumber);
    return permission.chain(&normalizePushNotificationsToken);
}

std::string PushNotificationsRpc::normalizePushNotificationsToken(const std::string& token) {
    // Whatever is not Android gets the "apns:" form.
    if (OsUtil::isAndroid()) return "gcm:" + token;
    // The size check keeps `size() - 2` from wrapping round: "<ab12>" gives "apns:ab12", and a
    // token of fewer than two characters gives "apns:" alone.
    return "apns:" + (token.size() < 2 ? "" : token.substr(1, token.size() - 2));  // iOS puts it in brackets.
}

}  // namespace orvel
