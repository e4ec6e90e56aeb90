#pragma once

#include "orvel/wobbix/rpc/WobbixRpc.h"

namespace orvel {

/// Has the server send push messages to this device. Where there are none, every operation fails and sends nothing.
class PushNotificationsRpc : public WobbixRpc {
public:
    std::string name() const override { return "pushNotifications"; }

    /// `params` is a plain object, or null for an empty one.
    Future<Json> scheduleNotification(Millis date, const std::string& text, const Json& params = nullptr);
    Future<Json> clearAndScheduleNotification(Millis date, const std::string& text, const Json& params = nullptr);
    Future<Json> rescheduleNotification(Millis cancelDate, Millis date, const std::string& text,
                                        const Json& params = nullptr);
    Future<Json> unscheduleNotification(Millis cancelDate);
    Future<Json> subscribeGroup(const std::string& groupId);
    Future<Json> unsubscribeGroup(const std::string& groupId);

    /// Registers the device. It never settles while the player has not given the permission.
    Future<std::string> getPushToken();
    static std::string normalizePushNotificationsToken(const std::string& token);

protected:
    bool carriesSecrets() const override { return true; }

private:
    /// Both send the app's id first: then the push token and the arguments, or the group and the push token.
    template <class... Arguments>
    Future<Json> postForDevice(const char* method, Arguments... arguments);
    Future<Json> postForGroup(const char* method, std::string groupId);
};

}  // namespace orvel
