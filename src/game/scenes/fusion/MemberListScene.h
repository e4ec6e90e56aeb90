#pragma once

#include "game/scenes/picker/ChoiceMemberScene.h"

namespace game {

/// The whole roster against its limit. Nothing is chosen here: a tap opens the creature's status.
class MemberListScene : public ChoiceMemberScene {
public:
    explicit MemberListScene(MemberList roster) : ChoiceMemberScene(std::move(roster), "") {}

    void initialize() override;

private:
    void onChoice(ChoiceMemberButton* button) override;
    bool showDetailByLongPush() const override { return false; }
    void refreshMemberNum();
    Future<> onAddLimit();
};

}  // namespace game
