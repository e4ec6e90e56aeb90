#pragma once

#include <map>

#include "drive/player/Hand.h"
#include "game/model/battler/BattlerFwd.h"

namespace game {
class BattleScene;
class ChoiceMemberScene;
}  // namespace game

namespace drive {

/// Whatever the game asks of the player without their having a plan: talk, choices, popups, lessons and battles.
class Reflexes {
public:
    explicit Reflexes(Hand& hand) : _hand(hand) {}

    /// Answers until the condition has held for a moment.
    void answerUntil(const std::function<bool()>& condition);
    /// Answers until the player is free to act: on a map, or in a scene of the tab bar.
    void settle() { answerUntil(isFree); }
    static bool isFree();

    /// Taps that creature's tile in the picker on the screen.
    bool pick(const MemberPtr& member);

private:
    void answer();
    bool followFinger();
    bool enterName();
    bool chooseAnswer();
    bool tickEntries();
    bool makeRoomInTheBag();
    bool pushKnownButton();
    bool fight(const BattleScene& battle);
    bool pickForStory(const ChoiceMemberScene& picker);
    void tapAside();

    Hand& _hand;
    /// How often each list of answers has been offered.
    std::map<std::string, std::size_t> _timesAsked;
    std::size_t _idleTaps = 0;
    std::size_t _picks = 0;
};

}  // namespace drive
