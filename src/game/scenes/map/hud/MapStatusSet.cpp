/*
 * Binds party members to the header's columns through a list of entries that is refreshed from
 * front to back. A new member's entry is appended, so it writes its column after the older ones.
 */
#include "game/scenes/map/hud/MapStatusSet.h"

#include "game/model/record/UserData.h"
#include "game/ui/NameImageHolder.h"

namespace game {

MapStatusSet::MapStatusSet(StatusHeaderView* header, const MemberList& party) : view(header) {
    // A party with fewer members than slots gets entries with a null member for the rest.
    for (int slot = 0; slot < UserData::MEMBER_PER_PARTY; ++slot)
        _entries.push_back(make<StatusHeaderSet>(slot < std::ssize(party) ? party[slot] : nullptr, view->column(slot)));
    refresh();
}

void MapStatusSet::refresh() {
    for (const auto& entry : _entries) entry->refresh();
}

void MapStatusSet::addMember(const MemberPtr& member, int slot) {
    NameImageHolder::addMember(member, slot);
    _entries.push_back(make<StatusHeaderSet>(member, view->column(slot)));
    refresh();
}

}  // namespace game
