#pragma once

#include "game/model/party/Party.h"

namespace game {

/// The player's side. The turn's two supporters act beside it and are not in its lists.
class MemberParty : public Party {
public:
    /// The battle flow sets both back to null at the end of a turn.
    MemberPtr supporter;
    MemberPtr specialSupporter;

    explicit MemberParty(MemberList members);

    const MemberList& members() const { return _members; }

    void initializeBeforeBattle() override;
    /// Also calls the turn's supporters.
    void prepareForSelectAction() override;
    /// Lets the battle AI choose for everybody who can act, and calls the turn's supporters.
    void selectActionWithAuto();
    /// The end of the battle: the fallen get up and all states go.
    void end();

private:
    void callSupporters();
    void callSupporter();
    void callPastMember();
    void callTownResident();

    MemberList _members;
};

}  // namespace game
