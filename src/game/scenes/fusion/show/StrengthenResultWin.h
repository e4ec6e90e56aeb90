#pragma once

#include "game/display/anim/ExAnimClip.h"
#include "game/model/member/Member.h"
#include "game/model/result/StrengthenResult.h"
#include "game/view/ui/FramedWindow.h"
#include "game/view/ui/Gauges.h"
#include "orvel/assets/OAssetManager.h"
#include "orvel/core/ActorSprite.h"
#include "orvel/sound/OSound.h"

namespace game {

/// "Job  name" in the device font; the town has its name alone.
Ref<TextField> createNameLine(const Member& member);

/// What one frame of a count-up adds: the whole number nearest to its share of the rate, halves up.
double countUpStep(double perSecond, double seconds);

class StrengthenResultWinView : public ActorSprite {
public:
    StrengthenResultWinView();

    Ref<FramedWindow> winBase;
    Ref<TextField> labelBase;
    Ref<TextField> labelHp, tfHp;
    Ref<TextField> labelMp, tfMp;
    Ref<TextField> tfCurLevel;
    Ref<TextField> tfMaxLevel;
    Ref<TextField> tfNextExp;
    Ref<GuageExpLong> GuageExpLong_;
    Ref<TextField> tfAddExp;
};

/// The window under a strengthened creature. Given a result, it begins with the state before and can count up from it.
class StrengthenResultWin : public StrengthenResultWinView {
public:
    StrengthenResultWin(MemberPtr base, std::optional<StrengthenResult> result);

    /// One lap for each level, with the clip on this window's parent, and then the rest. A tap skips to the end.
    Future<> countUpExp(Ref<ExAnimClip> levelupClip, Ref<OAssetManager> assets);

    void update(double dt) override { _secondsShown += dt; }

private:
    Future<> countUpTo(double exp, Ref<OSound> sound);
    void showLevel(int level, const BattlerParameters& parameters);
    void measureAgainstLevel(int level);
    void refreshExp(double exp, double gain);
    void showFinalState();

    const MemberPtr _base;
    const std::optional<StrengthenResult> _result;
    /// A whole number, since each frame adds one.
    double _displayExp = 0;
    double _curLevelExp = 0;
    double _nextLevelExp = 0;
    double _secondsShown = 0;
    bool _skipCountup = false;
};

}  // namespace game
