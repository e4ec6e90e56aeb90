#pragma once

#include "game/model/ability/LearnedSkill.h"
#include "game/model/battler/BattlerFwd.h"
#include "game/task/ModalTask.h"

namespace game {

/// Offers to remove an individuality. If that costs the creature slots, the player has to choose what it keeps.
class ShowRemoveIndividualityWindowTask : public ModalTask<> {
public:
    ShowRemoveIndividualityWindowTask(MemberPtr member, LearnedAbility individuality,
                                      DisplayObjectContainer* container = nullptr)
        : ModalTask(container), _member(std::move(member)), _individuality(individuality) {}

    /// Both tell whether a list had to be cut down, which is then saved.
    static Future<bool> choiceSkillUseWhenOverLimit(MemberPtr member);
    static Future<bool> choiceLearnedAbilityWhenOverLimit(MemberPtr member);

    Signal<> sigRemovedIndividuality;
    Signal<> sigRemoveSkillOrAbility;

private:
    Future<> run() override;
    Future<> onRemoved();

    MemberPtr _member;
    LearnedAbility _individuality;
};

}  // namespace game
