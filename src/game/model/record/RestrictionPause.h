#pragma once

#include "game/model/member/Member.h"

namespace game {

/// While a record is read or built, its members must not take the restrictions of the live record's stage.
class RestrictionPause {
public:
    RestrictionPause() { Member::applyRestrict() = false; }
    RestrictionPause(const RestrictionPause&) = delete;
    ~RestrictionPause() { Member::applyRestrict() = true; }
};

}  // namespace game
