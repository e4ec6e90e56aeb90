#pragma once

#include "game/display/Kit.h"
#include "game/model/member/Member.h"

namespace game {

/// The card of a creature that is shared as a picture.
class ShareMemberDisplayObject : public Sprite {
public:
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 320;

    ShareMemberDisplayObject(const Member& member, Image* titleLogo);

private:
    void addCreature(const Member& member);
    void addName(const Member& member);
    void addResultPanels(const Member& member);
    void addLine(const std::string& line);
};

}  // namespace game
