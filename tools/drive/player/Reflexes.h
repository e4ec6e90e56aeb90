#pragma once

#include <deque>
#include <map>
#include <vector>

#include "drive/player/EverydayNames.h"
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

    /// A name such as the player types, of three to eight syllables.
    static std::string inventName(Random& random);
    /// While it holds, the player neither answers nor taps, and every wait of its own ends.
    std::function<bool()> haltsWhen = [] { return false; };

    /// From now on it types everyday names, as a player who cannot know what a name gives, and nothing of the player
    /// looks ahead at what a name would give.
    void nameBlind() { _everydayNames.emplace(); }
    bool namesBlind() const { return _everydayNames.has_value(); }

    /// The name that it types next, instead of one of its own.
    std::optional<std::string> nameToType;
    /// Names that it types, one at each name input in turn, before any of its own.
    std::deque<std::string> namesToType;
    /// The answer that it gives whenever it is offered, instead of going through them in turn.
    std::optional<std::string> answerToChoose;

    /// Taps that creature's tile in the picker on the screen.
    bool pick(const MemberPtr& member);

    /// The enemies and the turn of the battle last seen, with the party's HP, for the report of a defeat.
    const std::string& lastBattle() const { return _lastBattle; }

    /// A battle that the party lost, though the story did not mean it to, and how the player went on from it.
    struct Defeat {
        /// As `lastBattle` gave it when the party fell.
        std::string battle;
        /// "crystals" or "a video" when the player continued, else empty.
        std::string continuedWith;
    };
    /// The defeats since the last call, which forgets them.
    std::vector<Defeat> takeDefeats() { return std::exchange(_defeats, {}); }

private:
    void answer();
    bool followFinger();
    bool enterName();
    bool chooseAnswer();
    bool tickEntries();
    bool makeRoomInTheBag();
    bool pushKnownButton();
    bool fight(const BattleScene& battle);
    static bool needsCheer();
    void noteBattle();
    void watchForDefeat(const BattleScene& battle);
    bool continueAfterDefeat();
    bool pickForStory(const ChoiceMemberScene& picker);
    void tapAside();

    Hand& _hand;
    /// How often each list of answers has been offered.
    std::map<std::string, std::size_t> _timesAsked;
    std::size_t _idleTaps = 0;
    std::size_t _picks = 0;
    std::string _lastBattle;
    std::string _battleBegan;
    std::vector<Defeat> _defeats;
    /// The game's message of a defeat is on the screen.
    bool _isDefeatShown = false;
    /// Continues of the run in play when the party last fell.
    int _continuesBefore = 0;
    /// The way of going on that it last tapped.
    std::string _continueTapped;
    std::optional<EverydayNames> _everydayNames;
};

}  // namespace drive
