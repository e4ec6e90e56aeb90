/*
 * Passes a record to the system log service with the device's time, the app's id and the user's
 * id, which is left out while no user is known.
 */
#include "orvel/wobbix/WobbixLogger.h"

#include "orvel/wobbix/Wobbix.h"
#include "orvel/wobbix/WobbixConfig.h"

namespace orvel {

void WobbixLogger::log(SystemLogLevel level, const std::string& tag, const Json& data) {
    const auto& user = _client.config().user;
    const Millis deviceTime = Runtime::current().clock().now();
    _client.systemLog.log(deviceTime, _client.setting().id, level, user ? std::optional(user->id) : std::nullopt, tag,
                          data);
}

}  // namespace orvel
