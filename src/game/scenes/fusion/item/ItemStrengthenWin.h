#pragma once

#include "game/model/member/Member.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// A creature with its level, over its skills and abilities, which scroll.
class ItemStrengthenWin : public FramedWindow {
public:
    ItemStrengthenWin(MemberPtr member, double height);

    void refreshLevel();
    void refreshSkillAndAbilities();

private:
    /// At the end of the list.
    void addBlock(const std::string& caption, const std::vector<LearnedSkill>& skills, int limit, double minHeight);

    const MemberPtr _member;
    Ref<ScrollList> _list;
    Ref<TextField> _labelLevel;
    Ref<TextField> _tfLevel;
    Ref<TextField> _tfMaxLevel;
    Ref<Sprite> _blocks;
};

}  // namespace game
