#pragma once

#include <optional>

#include "game/model/Prelude.h"
#include "game/model/battler/BattlerFwd.h"
#include "platform/display/Sprite.h"

namespace game {

class Skill;

/// Picks the window that describes a skill. A skill that is neither active nor an ability gets an empty sprite.
struct SkillInfoWindows {
    SkillInfoWindows() = delete;

    /// An active skill as the member, who may be null, would use it; an ability as its record at that level.
    static Ref<Sprite> ofRecord(const Skill* skill, const MemberPtr& member, int level = 1);
    /// The same, but an ability that the member has is shown as learned, by default at its own level.
    static Ref<Sprite> forMember(const Skill* skill, const MemberPtr& member, std::optional<int> level = {});
    /// As an individuality of that level is called: with "＋2" at level 3.
    static std::string nameAtLevel(const Skill* skill, int level);
};

}  // namespace game
