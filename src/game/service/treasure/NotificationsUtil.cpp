/*
 * Asks for permission before it schedules a reminder, and returns the answer as an already
 * completed future.
 */
#include "game/service/treasure/NotificationsUtil.h"

#include "orvel/async/Futures.h"

namespace game {

Future<bool> NotificationsUtil::notify(const LocalNotification& notification) {
    const bool isAllowed = service().requestPermission();
    if (isAllowed) service().schedule(notification);
    return Futures::success(isAllowed);
}

}  // namespace game
