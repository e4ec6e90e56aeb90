/*
 * Turns a battler into the name that battle texts use. A member is searched for by object
 * identity, first in the party and then among the supporters, and its place becomes part of the
 * placeholder.
 */
#include "game/model/action/MessageName.h"

#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"

namespace game {
namespace {

/// From 1; 0 when the battler is not among them.
int positionAmong(const MemberList& members, const Battler& battler) {
    for (int index = 0; index < std::ssize(members); ++index) {
        if (members[index].get() == &battler) return index + 1;
    }
    return 0;
}

}  // namespace

std::string messageNameOf(const Battler& battler) {
    if (battler.isMember()) {
        const UserData& record = UserData::current();
        // Place 0 counts as false, so a member outside the party goes on to the next test.
        if (const int place = positionAmong(record.partyMembers(), battler)) return "member" + std::to_string(place);
        if (battler.isSpecialSupporter) return "special";
        if (const int place = positionAmong(record.supporterMembers(), battler))
            return "supporter" + std::to_string(place);
    }
    return battler.displayName + " ";
}

}  // namespace game
