#pragma once

#include "game/display/anim/ExAnimClip.h"
#include "game/model/ability/LearnedSkill.h"
#include "game/model/battler/BattlerFwd.h"
#include "game/task/ModalTask.h"
#include "orvel/assets/OAssetManager.h"
#include "platform/text/TextField.h"

namespace game {

/// Counts a skill's experience up and shows each new level's bonus. It ends by itself; taps speed it up.
class ShowAddSkillExpTask : public ModalTask<> {
public:
    /// The assets hold "se_countup_exp" and "se_skill_levelup".
    ShowAddSkillExpTask(LearnedSkill before, LearnedSkill after, ExAnimClip* levelupClip, OAssetManager* assets,
                        bool bgDarken = true, MemberPtr base = nullptr, DisplayObjectContainer* container = nullptr);

private:
    Future<> run() override;
    Ref<DisplayObject> createInfoWindow() const;
    void onLevelup(int level);

    LearnedSkill _before;
    LearnedSkill _after;
    Ref<ExAnimClip> _levelupClip;
    Ref<OAssetManager> _assets;
    bool _bgDarken;
    MemberPtr _base;
    Ref<DisplayObject> _win;
    Ref<TextField> _tfBonus;
    /// The bonus text on a box of its own, shown while a level-up is.
    Ref<Sprite> _bonus;
};

}  // namespace game
