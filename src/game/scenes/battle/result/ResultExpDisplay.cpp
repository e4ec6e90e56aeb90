/*
 * Counts the earned experience into a gauge over each survivor and announces the level-ups on the
 * way. start drives it frame by frame: _fraction runs from 0 to 1, the gauges are redrawn from it,
 * and each level-up that has become due is announced before the count goes on. The members already
 * hold their new experience, so the gauges work backwards from the final sum.
 */
#include "game/scenes/battle/result/ResultExpDisplay.h"

#include <fmt/format.h>

#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/job/Job.h"
#include "game/model/member/LevelupExp.h"
#include "game/model/member/Member.h"
#include "game/scenes/battle/BattleLayout.h"
#include "game/scenes/battle/field/Space.h"
#include "game/ui/Ui.h"
#include "game/util/FutureUtil.h"

namespace game {

namespace {

std::string levelText(int level) {
    return fmt::format("レベル {}", level);
}

}  // namespace

ResultExpDisplay::ResultExpDisplay(const Space* space, BattleResult result) : _result(std::move(result)) {
    $(this).y(BattleLayout::screenTop()).untouchable();
    // beforeLevels is indexed by survivor, not by party place: the fallen have no entry in it.
    for (BattleMemberSprite* sprite : space->memberSprites)
        if (sprite->member->isAlive()) addSurvivor(sprite, _result.beforeLevels.at(_survivors.size()));
    // Puts each member's own level-ups in ascending order; the stable sort keeps the given order
    // for equal values.
    std::ranges::stable_sort(_result.levelup, {}, &LevelupResult::reachExp);
}

void ResultExpDisplay::addSurvivor(BattleMemberSprite* sprite, int level) {
    const LearnedAbility* bonus = sprite->member->getAbilityOtherMaxValue(AbilityOtherType::EXP_UP);
    // The top of the sprite, converted to this display's coordinates.
    const double head = sprite->globalY() - sprite->height() - y();
    const auto frame = $(make<MemberExpGuageBg>()).pos(sprite->x() - 35, head - 50).addTo(this);
    const Survivor& survivor = _survivors.emplace_back(Survivor{
        .member = sprite->member,
        .sprite = sprite,
        .gain = _result.earnedExp * (bonus ? bonus->otherTypeValue() : 1),
        .displayLevel = level,
        .guage = addChild(make<GuageMemberExp>(100, 100)),
        .levelLabel = $label(levelText(level), 100, 18, 12).center().pos(sprite->x() - 50, head - 27).addTo(this),
    });
    frame->seat(survivor.guage);
    refreshGuage(survivor);
}

// The member must be among the survivors; the result of the search is not checked.
ResultExpDisplay::Survivor& ResultExpDisplay::survivorOf(const LevelupResult& levelup) {
    return *std::ranges::find(_survivors, levelup.member, &Survivor::member);
}

void ResultExpDisplay::refreshGuage(const Survivor& survivor) const {
    const Member& member = *survivor.member;
    // At the highest level the gauge stays as it was built.
    if (member.isMaxLevel()) return;
    const double levelStart = LevelupExp::getCurrentExp(survivor.displayLevel, member.job->expType);
    const double levelEnd = LevelupExp::getNextExp(survivor.displayLevel, member.job->expType);
    // With a sum of 130, a gain of 50 and _fraction 0.5, the value shown is 130 - 25 = 105. In a
    // level from 100 to 200 that is 5 of 100.
    survivor.guage->refresh(member.sumExp - survivor.gain * (1 - _fraction) - levelStart, levelEnd - levelStart);
}

Future<> ResultExpDisplay::start() {
    try {
        if (!_result.levelup.empty()) co_await _levelupAnim->load();
    } catch (const Error&) {
        _levelupAnim->dispose();  // Toasts announce the levels instead.
    }

    const double timeAddExp = _result.earnedExp < 15 ? _result.earnedExp / 10 : TIME_ADD_EXP;
    for (double passedTime = 0; _fraction < 1;) {
        passedTime += co_await nextFrame();
        // With no experience earned the time is 0, and the first frame goes straight to 1 without
        // dividing.
        _fraction = passedTime >= timeAddExp ? 1 : passedTime / timeAddExp;
        for (const Survivor& survivor : _survivors) refreshGuage(survivor);
        for (LevelupResult& levelup : _result.levelup) {
            // With a gain of 200, a level reached at 50 is due from _fraction 0.25. At 1
            // everything left is due, whatever the rounding.
            const bool isDue = _fraction == 1 || levelup.reachExp <= survivorOf(levelup).gain * _fraction;
            // Marked before the wait, so it is shown once. The count stands still meanwhile, as
            // passedTime grows only by the frames awaited above.
            if (isDue && !std::exchange(levelup.alreadyDisplayed, true)) co_await announce(levelup);
        }
    }
}

Future<> ResultExpDisplay::stepAside() {
    constexpr double READING_SECONDS = 0.6;
    co_await Futures::delayed(READING_SECONDS);
    co_await $o()->juggler()->otween(this, 0.2).alpha(0).play();
    setVisible(false);
}

Future<double> ResultExpDisplay::nextFrame() {
    const Completer<double> frame;
    setUpdateFunc(this, [this, frame](double dt) {
        // Comes before complete, which may resume start and lead to the next update function being
        // set.
        noWork();
        frame.complete(dt);
    });
    return frame.future();
}

Future<> ResultExpDisplay::announce(LevelupResult levelup) {
    // The reference holds across the waits, because _survivors grows only during construction.
    Survivor& survivor = survivorOf(levelup);
    survivor.levelLabel->setText(levelText(levelup.level));
    // From here on the gauge is measured against the new level; it is redrawn once the
    // announcements are over.
    survivor.displayLevel = levelup.level;
    Ref<ExAnimClip> fanfare;
    // No bundle means that loading failed in start.
    if (_levelupAnim->bundle()) {
        fanfare = $(_levelupAnim->createExAnimClip()).pos(survivor.sprite->x(), survivor.guage->y()).addTo(this);
        fanfare->playOnce();
        SoundUtil::playCommonSe("se_member_levelup");
    } else {
        VelquinUi::toast(fmt::format("{}が{}になりました", survivor.member->displayName, levelup.level), 2);
    }
    sigLevelup.dispatch(levelup);

    co_await Futures::delayed(1);
    removeChild(fanfare, true);
    // Skill and ability are awaited in turn, so the two balloons do not overlap.
    if (levelup.addSkillUse) co_await announceSkill(survivor.sprite, levelup.addSkillUse->name, this);
    if (levelup.addAbility) co_await announceSkill(survivor.sprite, levelup.addAbility->name, $o()->topLayer());
    refreshGuage(survivor);
}

Future<> ResultExpDisplay::announceSkill(Ref<BattleMemberSprite> sprite, std::string name,
                                         DisplayObjectContainer* layer) {
    sprite->turnAroundFront();
    return sprite->speak(name + "を覚えた", 1.5, layer);
}

}  // namespace game
