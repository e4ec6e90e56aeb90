/*
 * Turns uncaught errors into JSON reports and dispatches them through sigCrashReport. One shared
 * CrashReporter, connected by handle, counts the errors and remembers the id of the last. It
 * reports an error only while the count is within the limit and the id differs from the one
 * before.
 */
#include "kestrun/util/GlobalErrorUtil.h"

#include "kestrun/PlatformLink.h"
#include "kestrun/device/DeviceUtil.h"
#include "orvel/core/Orvel.h"
#include "orvel/util/OsUtil.h"
#include "platform/core/Json.h"

namespace kestrun {
namespace {

/// Errors carry no number of their own, so those of one class and message share one: their FNV-1a hash.
int errorIdOf(const Failure& error) {
    std::uint32_t hash = 0x811C9DC5;
    for (const unsigned char byte : error.name() + error.message()) hash = (hash ^ byte) * 0x01000193;
    // The shift drops the lowest bit, so the id lies between 0 and 0x7FFFFFFF. It is never
    // negative and cannot equal the -1 that _lastErrorId starts with.
    return static_cast<int>(hash >> 1);
}

std::string describeObject(const Object* object) {
    return object ? "[object " + object->className() + "]" : "null";
}

Json reportOf(const Failure& error) {
    Json report;
    // Other failures are reported with their message alone under "error". Their id is left out of
    // the report but still serves to spot repeats.
    if (error.as<std::exception>()) {
        report = {{"stack_trace", nullptr},
                  {"errorID", errorIdOf(error)},
                  {"message", error.message()},
                  {"name", error.name()}};
    } else {
        report["error"] = error.message();
    }
    report["os"] = OsUtil::osName();
    // Without $o() the scene and the actor are both given as "null", so the report can still be
    // made.
    report["scene"] = describeObject($o() ? $o()->container()->currentScene() : nullptr);
    report["actor"] = describeObject($o() ? $o()->currentActor() : nullptr);
    report["device"] = DeviceUtil::getName();
    return report;
}

class CrashReporter : public Owner {
public:
    // With a limit of 3, the errors A, A, B, C give reports of A and B: the second A is held back
    // but uses up a place, and C is the fourth.
    void onUncaughtError(const Failure& error) {
        const int id = errorIdOf(error);
        const bool isRepeat = std::exchange(_lastErrorId, id) == id;
        const bool isWithinLimit = _handleCount++ < GlobalErrorUtil::HANDLE_ERROR_LIMIT;
        if (isWithinLimit && !isRepeat) PlatformLink::current().sigCrashReport.dispatch(reportOf(error));
    }

private:
    std::int64_t _handleCount = 0;
    int _lastErrorId = -1;
};

}  // namespace

void GlobalErrorUtil::handle(Signal<const Failure&>& uncaughtErrors) {
    uncaughtErrors.add(&single<CrashReporter>(), &CrashReporter::onUncaughtError);
}

}  // namespace kestrun
