/*
 * Plays the growth of one skill from _before to _after with an info window, a level window that
 * counts, and a box for the bonus text. run builds them all and then awaits SkillLevelWindow,
 * which reports level-ups through onLevelup and a second signal that hides the box. No answer is
 * awaited, so the task ends after the count does.
 */
#include "game/task/skill/ShowAddSkillExpTask.h"

#include "game/model/behavior/SkillUse.h"
#include "game/model/member/Member.h"
#include "game/ui/Ui.h"
#include "game/view/skill/AbilityInfoWindow.h"
#include "game/view/skill/ActionInfoWindow.h"
#include "game/view/skill/SkillLevelBonuslWindow.h"
#include "game/view/skill/SkillLevelWindow.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

ShowAddSkillExpTask::ShowAddSkillExpTask(LearnedSkill before, LearnedSkill after, ExAnimClip* levelupClip,
                                         OAssetManager* assets, bool bgDarken, MemberPtr base,
                                         DisplayObjectContainer* container)
    : ModalTask(container),
      _before(before),
      _after(after),
      _levelupClip(levelupClip),
      _assets(assets),
      _bgDarken(bgDarken),
      _base(std::move(base)) {}

Future<> ShowAddSkillExpTask::run() {
    const double hiddenY = -100;
    if (_bgDarken) fadeInBackdrop(0.7);
    _win = createInfoWindow();
    dropIn(_win, {.x = 12, .from = hiddenY, .to = 180});
    const auto levelWindow = make<SkillLevelWindow>(_before, false, _assets);
    // Kept rather than awaited, so that the signals are wired while the window is still moving.
    // The count starts only after it has landed.
    const Future<> arrival = dropIn(levelWindow, {.x = 12, .from = hiddenY, .to = 250});
    // Its box keeps what the screen shows below from reading through.
    _bonus = show($(make<Sprite>()).untouchable().visible(false).get());
    $(make<FramedWindow>(296, 50)).pos(12, 322).addTo(_bonus);
    _tfBonus = $label("", 320, 40, 11).center().y(330).addTo(_bonus);
    const auto skipArea = show(ScreenResolutionUtil::createScreenSizeTransparentTouchQuad());
    // The clip and the taps belong above the header and the tab bar, wherever the rest is drawn.
    for (DisplayObject* object : std::initializer_list<DisplayObject*>{levelWindow, _bonus, skipArea})
        $o()->topLayer()->addChild(object);
    skipArea->sigPush.add(levelWindow.get(), &SkillLevelWindow::skip);
    levelWindow->sigShowLevelupClip.add(this, &ShowAddSkillExpTask::onLevelup);
    levelWindow->sigHideLevelupClip.add(this, [this] { _bonus->setVisible(false); });

    co_await arrival;
    co_await Futures::delayed(0.3);
    const bool isSkipped = co_await levelWindow->replaceWithAnimation(_after, _levelupClip);
    // A count that ran in full stays for another 0.6 seconds to be read; a skipped one leaves at
    // once.
    if (!isSkipped) co_await Futures::delayed(0.6);

    dismiss(skipArea);
    const Exit exit{.to = BELOW_SCREEN, .seconds = 0.3};
    co_await Futures::parallel(dropOut(_win, exit), dropOut(levelWindow, exit), fadeOutBackdrop(0.3));
}

Ref<DisplayObject> ShowAddSkillExpTask::createInfoWindow() const {
    // The kind of _before decides which window is made, and onLevelup casts it by the kind of
    // _after, so both must be of the same kind.
    if (_before.isAbility()) return make<AbilityInfoWindow>(LearnedAbility(_before), std::nullopt, _base);
    return make<ActionInfoWindow>(Action(_base, LearnedSkillUse(_before).skillUse()), _before.level());
}

void ShowAddSkillExpTask::onLevelup(int level) {
    SoundUtil::playSe("se_skill_levelup", _assets);
    _tfBonus->setText("【ボーナス】\n" + SkillLevelBonuslWindow::bonusText(_after.skill, level));
    // After an earlier level-up the box is still at alpha 1, so it goes back to 0 before it is
    // shown; otherwise there would be nothing to fade in.
    $(_bonus).alpha(0).visible(true);
    fadeTo(_bonus, 1, 0.3);
    // The window shows the skill at the level just reached, which may be below the final level of
    // _after.
    if (_after.isAbility())
        as<AbilityInfoWindow>(_win)->replace(LearnedAbility(_after), level);
    else
        as<ActionInfoWindow>(_win)->replace(Action(_base, LearnedSkillUse(_after).skillUse()), level);
}

}  // namespace game
