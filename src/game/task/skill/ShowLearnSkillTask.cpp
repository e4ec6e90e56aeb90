/*
 * Announces a skill with its info window, a text and an OK button. AnnounceSkillTask::announce
 * lays out and runs the popup; the two tasks play the sound, fill in an Announcement and return
 * the Future of announce. A lead is an extra line above the text, used when the skill was taken
 * over from a material.
 */
#include "game/task/skill/ShowLearnSkillTask.h"

#include "game/model/ability/SkillAbility.h"
#include "game/model/job/Job.h"
#include "game/model/member/Member.h"
#include "game/ui/Ui.h"
#include "game/view/member/MemberFigure.h"
#include "game/view/skill/SkillInfoWindows.h"
#include "game/view/ui/Cells.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

Future<> AnnounceSkillTask::announce(Announcement announcement) {
    // These names refer into announcement, which is taken by value and so lives in the coroutine
    // until the popup has gone.
    const auto& [window, text, color, lead] = announcement;
    // A lead needs more height, so the skill's window stops at 170 instead of 180, and OK at 340
    // instead of 330.
    const double leadRoom = lead ? 10 : 0;
    if (_bgDarken) fadeInBackdrop(0.8);
    dropIn(window, {.x = 12, .from = -100, .to = 180 - leadRoom});

    const auto words = show($(make<Sprite>()).untouchable().get());
    const double okY = 330 + leadRoom;
    // A box of their own, between the skill's window and OK: what the screen shows below must not read through.
    const double boxTop = lead ? 245 : 252;
    // The box ends 8 above OK: it is 87 high from 245 with a lead, and 70 high from 252 without
    // one.
    $(make<FramedWindow>(296, okY - 8 - boxTop)).pos(12, boxTop).addTo(words);
    $label(text, 320, 50, 14).color(color).center().middle().autoScale().y(lead ? 275 : 260).addTo(words);
    if (lead) $(lead).centerX().y(253).addTo(words);
    words->setAlpha(0);
    fadeTo(words, 1, 0.3);

    const auto okButton = make<ReturnButtonFix>("OK");
    riseIn(okButton, {.x = 10, .from = BELOW_SCREEN, .to = okY});
    closeOn(okButton->sigPush);
    co_await answer();
    co_await Futures::parallel(dropOut(window, {.to = BELOW_SCREEN}), dropOut(okButton, {.to = BELOW_SCREEN}),
                               fadeTo(words, 0, 0.1), fadeOutBackdrop());
}

ShowLearnSkillTask::ShowLearnSkillTask(const Skill* learned, bool learnByLevelup, OAssetManager* assets, bool bgDarken,
                                       MemberPtr base, MemberPtr material, DisplayObjectContainer* container,
                                       int skillLevel)
    : AnnounceSkillTask(container, bgDarken),
      skill(learned),
      _learnByLevelup(learnByLevelup),
      _assets(assets),
      _base(std::move(base)),
      _material(std::move(material)),
      _skillLevel(skillLevel) {}

Future<> ShowLearnSkillTask::run() {
    SoundUtil::playSe("se_learn_skill", _assets);
    return announce({.window = SkillInfoWindows::ofRecord(skill, _base, _skillLevel),
                     .text = text(),
                     .lead = _material ? createMaterialDisplayObject() : nullptr});
}

std::string ShowLearnSkillTask::text() const {
    // This goes on from the lead, which shows the material's name just above, and so starts with
    // から. A material takes priority over the level-up wording.
    if (_material) return "から\n「" + skill->name + "」を引き継いだ";
    const std::string opening = _learnByLevelup ? "レベルアップして\n「" : "「";
    // The cast gives null for a skill that is not a SkillAbility, which then gets the plain
    // wording at the end.
    const auto* ability = dynamic_cast<const SkillAbility*>(skill);
    if (ability && ability->isIndividuality)
        return opening + SkillInfoWindows::nameAtLevel(skill, _skillLevel) + "」の個性にめざめた";
    return opening + skill->name + "」を覚えました";
}

Ref<DisplayObject> ShowLearnSkillTask::createMaterialDisplayObject() const {
    const auto material = make<Sprite>();
    // Added first, so that it lies behind the figure. It appears only if the knowledge of _base
    // holds the material's job id, and is left out when there is no _base.
    if (_base && std::ranges::count(_base->knowledge, _material->job->id) > 0)
        $icon(Atlas_component_new::chara_bg0000(), 42).pos(-9, -9).color(UiColors::KNOWLEDGE_COLOR).addTo(material);
    $figure(_material->job, 2).addTo(material);
    // The field follows the length of the name instead of shrinking the letters, so that announce
    // can centre the lead by what it really shows.
    $typedName(_material->displayName, 200, 20, 12)
        .autoScale(false)
        .autoSize(TextFieldAutoSize::HORIZONTAL)
        .pos(27, 3)
        .addTo(material);
    return material;
}

Future<> ShowRareSkillTask::run() {
    // Without assets the popup comes up silently.
    if (_assets) SoundUtil::playSe("se_learn_skill", _assets);
    return announce({.window = SkillInfoWindows::ofRecord(skill, _base),
                     .text = "レアな特殊能力を持っていた！",
                     .color = UiColors::STRONG_TEXT_COLOR});
}

}  // namespace game
