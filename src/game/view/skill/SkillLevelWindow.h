#pragma once

#include "game/display/anim/ExAnimClip.h"
#include "game/model/result/MemberResults.h"
#include "game/view/ui/ExpMeter.h"
#include "game/view/ui/FacedButton.h"
#include "game/view/ui/FramedWindow.h"
#include "orvel/assets/OAssetManager.h"

namespace game {

class DetailBonusButton : public TextButton {
public:
    DetailBonusButton() : TextButton(ButtonFace::SMALL_GRAY, "ボーナス一覧", 65, 18, 9) {}
};

/// A learned skill's level and its experience, of which a point is shown as ten. 295 by 45.
class SkillLevelWindow : public FramedWindow {
public:
    /// Only the animation needs assets: they hold "se_countup_exp".
    explicit SkillLevelWindow(const LearnedSkill& learned, bool enableButton = true, OAssetManager* assets = nullptr);

    void refresh(const LearnedSkill& learned);
    /// Previews a dry run.
    void refreshByResult(const AddSkillExpResult& result);
    /// Counts up to `after`, and shows the clip at each new level. True when the player skipped to the end.
    /// Its sound takes the place of the music, which does not come back.
    Future<bool> replaceWithAnimation(LearnedSkill after, Ref<ExAnimClip> levelupClip);
    /// Jumps to the next level, or ends the show of one.
    void skip() { _skipped = true; }

    const LearnedSkill learnedSkill;
    Ref<TextField> tfLevel;
    Ref<TextField> tfExp;
    Ref<SkillExpGuageBg> guageBgExp;
    // From the bottom up.
    Ref<ExpMeter> addGuage1, curGuage, addGuage2;
    Ref<DetailBonusButton> DetailBonusButton_;
    /// With the level just reached.
    Signal<int> sigShowLevelupClip;
    Signal<> sigHideLevelupClip;

private:
    /// A span of 0 stands for the top level.
    void showExp(int current, int span);
    Future<> waitOutLevelup();
    void showBonusTable();

    bool _enableButton;
    Ref<OAssetManager> _assets;
    bool _skipped = false;
};

}  // namespace game
