#pragma once

#include <deque>

#include "game/model/Prelude.h"
#include "game/model/battler/BattlerFwd.h"
#include "game/model/progress/InputNames.h"
#include "orvel/async/Future.h"

namespace game {

class BattleController;
class BattleScene;

/// The scenes of the last battle: the party falls to the demon king, and the creatures of its past come to help.
/// Each scene stops where it is when one of its actions has decided the battle.
class BattleEventController : public Object {
public:
    BattleEventController(BattleScene* scene, BattleController* controller);

    /// The scene that is due before the turn that has just been counted; in any other battle, one frame.
    Future<> playTurnEndEvent();
    /// In place of a defeat: the hero gets up again, alone.
    Future<> maouLoseEvent1();
    /// Takes back what has kept the hero standing, if it was lent.
    void forgetSpecialFunbari();

private:
    struct Speech;

    Future<> maouFirstTurnEvent();
    Future<> maouLoseEvent2();
    Future<> rallyTheParty();

    Future<> talk(std::vector<Speech> speeches);
    Future<> answerAsHero(std::string words);
    void hideUiButtons();
    void playBgmAfter(double seconds, const std::string& name, const std::string& trackName);
    void silenceBgmAfter(double seconds);
    /// Brings that member of the party to its feet, with 1 HP.
    Future<> wakeupMember(std::size_t index);
    void learnSpecialFunbari();
    /// Both are false once the battle is decided.
    Future<bool> processMaouAction(int times);
    Future<bool> processPastMemberAction(int times);
    MemberPtr nextPastMember();
    Future<> addPirukeSkillPoint();
    void resetSpecialParameters();

    WeakRef<BattleScene> _scene;
    WeakRef<BattleController> _controller;
    int _exeMaouEvent2Turn = 0;
    std::optional<std::deque<InputName>> _pastNames;
    /// The hero, while the ability is only lent.
    MemberPtr _funbariHolder;
};

}  // namespace game
