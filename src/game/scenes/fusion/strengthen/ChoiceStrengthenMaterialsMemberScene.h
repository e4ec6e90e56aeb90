#pragma once

#include "game/scenes/fusion/strengthen/ExpMeterHelper.h"
#include "game/scenes/picker/ChoiceMemberHeader.h"
#include "game/scenes/picker/ChoiceMultiMembersScene.h"

namespace game {

/// Previews what the materials ticked so far would do.
class ChoiceStrengthenMaterialsMemberHeader : public SortHeader<ChoiceStrengthenMaterialsHeaderView> {
public:
    ChoiceStrengthenMaterialsMemberHeader(const SortOrder* order, const Member& baseMember);

    void refresh(const StrengthenResult& result);

private:
    Ref<ExpMeterHelper> _expMeterHelper;
};

/// The picker of the materials of a strengthen fusion. It marks those that the base gains more from.
class ChoiceStrengthenMaterialsMemberScene : public ChoiceMultiMembersScene {
public:
    ChoiceStrengthenMaterialsMemberScene(MemberPtr base, MemberList candidates, MemberList chosen);

private:
    void addHeader() override;
    void refreshHeader() override;
    Ref<ChoiceMemberButton> createButton(const MemberPtr& member) override;
    void initializeButton(ChoiceMemberButton* button) override;

    const MemberPtr _baseMember;
};

}  // namespace game
