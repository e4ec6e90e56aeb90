#pragma once

#include "game/scenes/picker/ChoiceMemberScene.h"

namespace game {

struct Job;

/// A picker for creatures of certain jobs. The others come after them, darkened and out of reach.
class ChoiceJobMemberScene : public ChoiceMemberScene {
public:
    ChoiceJobMemberScene(MemberList candidates, std::string heading, std::vector<const Job*> jobs);

    const std::vector<const Job*> choicableJob;

protected:
    void sortMember(const SortOrder* order) override;
    void initializeButton(ChoiceMemberButton* button) override;
    void onReturnPushed() override;

private:
    bool isChoicable(const Member& member) const;
};

}  // namespace game
