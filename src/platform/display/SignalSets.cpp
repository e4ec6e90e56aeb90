/*
 * Both methods go through the accessors that members register on construction, so a plain `Signal`
 * field would be passed over.
 */
#include "platform/display/SignalSets.h"

namespace platform {

int AbstractSignalSet::numListeners() const {
    int total = 0;
    for (const MemberAccess& member : _members) total += member.numListeners();
    return total;
}

void AbstractSignalSet::removeAll() {
    for (const MemberAccess& member : _members) member.removeAll();
}

}  // namespace platform
