#pragma once

#include "game/scenes/battle/ui/StatusHeaderSet.h"
#include "game/view/party/StatusHeaderView.h"

namespace game {

/// Keeps the three columns of the field's header in step with the party.
class MapStatusSet {
public:
    MapStatusSet(StatusHeaderView* header, const MemberList& party);

    void refresh();
    void addMember(const MemberPtr& member, int slot);

    const Ref<StatusHeaderView> view;

private:
    /// The last one of a slot decides what its column shows.
    std::vector<Ref<StatusHeaderSet>> _entries;
};

}  // namespace game
