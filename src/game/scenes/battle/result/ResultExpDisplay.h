#pragma once

#include "game/display/anim/AnimHelper.h"
#include "game/model/result/BattleResult.h"
#include "game/view/ui/Gauges.h"
#include "orvel/core/ActorSprite.h"

namespace game {

class BattleMemberSprite;
class Space;

/// Fills an experience gauge over each survivor, pausing for every level reached and what it teaches.
class ResultExpDisplay : public ActorSprite {
public:
    static constexpr double TIME_ADD_EXP = 0.8;

    /// The members have their experience already.
    ResultExpDisplay(const Space* space, BattleResult result);

    /// Completes when the gauges are filled and every level has been announced.
    Future<> start();
    /// Lets the full gauges be read for a moment, then fades them out, so that a popup over the middle of the screen
    /// does not stand over half of them.
    Future<> stepAside();

    Signal<const LevelupResult&> sigLevelup;

private:
    struct Survivor {
        MemberPtr member;
        Ref<BattleMemberSprite> sprite;
        double gain = 0;
        int displayLevel = 0;
        Ref<GuageMemberExp> guage;
        Ref<TextField> levelLabel;
    };

    void addSurvivor(BattleMemberSprite* sprite, int level);
    Survivor& survivorOf(const LevelupResult& levelup);
    void refreshGuage(const Survivor& survivor) const;
    /// Completes with the seconds that the next frame takes.
    Future<double> nextFrame();
    Future<> announce(LevelupResult levelup);
    Future<> announceSkill(Ref<BattleMemberSprite> sprite, std::string name, DisplayObjectContainer* layer);

    BattleResult _result;
    std::vector<Survivor> _survivors;
    Ref<AnimHelper> _levelupAnim = make<AnimHelper>("effect/levelup_after_battle.zip");
    /// How much of each gain the gauges show, from 0 to 1.
    double _fraction = 0;
};

}  // namespace game
