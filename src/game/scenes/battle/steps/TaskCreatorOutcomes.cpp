/*
 * Builds the steps that show what an action did to its targets: damage, healing, SP, states,
 * revivals and newly arrived enemies. Damage first shows its impact, then runs message, numbers,
 * gauges and reactions side by side as one parallel group, with a status refresh if a member's
 * status changed. Other outcomes pass through a chain of checks in which the first match decides,
 * except that a Piruke skill may show several effects in turn. Steps that run later hold copies of
 * what they need from the result. Calling or creating an enemy also changes the saved position
 * that the subject's return relies on.
 */
#include "game/scenes/battle/steps/TaskCreator.h"

#include "game/model/enemy/Enemy.h"
#include "game/model/member/Member.h"
#include "game/scenes/battle/BattleMessages.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/service/BattleService.h"
#include "game/service/LogService.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/Fukidashi.h"

namespace game {

namespace {

// Hands back the same builder either way, so that it can stand in the middle of a chain.
BattleTaskBuilder& refreshStatusIfChanged(BattleTaskBuilder& steps, const ActionResult& result) {
    return result.isChangeMemberStatus() ? steps.refreshStatus() : steps;
}

/// The line of an action that changes the battle's terms and not a battler's numbers.
std::optional<std::string> announcementOf(const ActionResult& result) {
    // The three boosts read changeRate without a check, so a result of that kind must carry one.
    if (result.isExpBoost()) return BattleMessages::expBoost(*result.changeRate);
    if (result.isMoneyBoost()) return BattleMessages::moneyBoost(*result.changeRate);
    if (result.isDropBoost()) return BattleMessages::dropBoost(*result.changeRate);
    if (result.isRemoveAllBadState()) return BattleMessages::removeAllBadState(result.targets());
    if (result.action->isOfType(BehaviorType::RAIN_CLOUD)) return BattleMessages::rainCloud();
    // Tells buildOtherOutcome to try its remaining cases.
    return std::nullopt;
}

/// The entries that a heal or an MP gift reached: the cheer also brings the fallen back, after them, and those it
/// neither healed nor gave MP.
std::vector<TargetResult> reachedBy(const ActionResult& result) {
    std::vector<TargetResult> reached;
    // Keeps the order of the entries and leaves the result itself untouched.
    std::ranges::copy_if(result.targetResults, std::back_inserter(reached), std::not_fn(&TargetResult::isRevive));
    return reached;
}

}  // namespace

// For damage that falls on its targets at once. At least one entry must be a hit, since the first
// hit is read below.
void TaskCreator::buildDamage(Builder& steps, ActionResult& result) {
    // Taken before the result is cut down, so the effect also reaches targets that the action
    // revived.
    const BattlerSprites struck = getDisplayObjects(result.hitAndReviveTargets());
    buildImpact(steps, result, struck, result.containsEnemyInHitTargets());

    // The box gives the average of several targets, and the log each of them.
    const bool isSingle = result.targetResults.size() == 1;
    // Comes after isSingle is set. With three targets of which one is hit, isSingle stays false
    // and the log step is still added, though hits then holds one entry.
    result.keepOnlyHits();
    const std::vector<TargetResult>& hits = result.targetResults;
    if (!isSingle) {
        // The capture copies the vector, although hits is a reference, so the step does not depend
        // on the result staying alive.
        steps.func([hits] {
            for (const TargetResult& hit : hits) $log().add(BattleMessages::damage({hit}) + "\n");
        });
    }

    // The group is built apart and joined as one parallel entry below, so its parts start together
    // after the impact.
    Builder group = build().message(BattleMessages::damage(hits), isSingle).number({hits.begin(), hits.end()}, struck);
    // A member hit alone shakes by itself, on top of the reaction that buildDamageReactions adds
    // for members.
    if (BattleMemberSprite* member = space().getMemberSprite(hits.front().targetBattler); member && hits.size() == 1)
        group.func([member] { member->shake(0.3); });
    buildDamageReactions(group, result, hits);
    steps.parallel(refreshStatusIfChanged(group, result).toTasks());
}

// Here an entry stands for one blow, so the same battler can appear several times. The blows are
// shown one after another, each with its own impact and group.
void TaskCreator::buildRandomDamage(Builder& steps, const ActionResult& result) {
    BattleMemberSprite* striker = space().getMemberSprite(result.action->subject);
    if (striker && result.targetResults.size() == 1)  // Crouches for the one blow.
        steps.tween($o()->juggler()->otween(striker, 0.6, Easing::EASE_OUT).scaleY(0.575), true).wait(0.3);

    BattlerPtr previousTarget;
    for (const TargetResult& strike : result.targetResults) {
        const BattlerPtr target = strike.targetBattler;
        // The exchange runs first and so records the target even when the action is no Waza. For
        // blows on A, A and B the striker moves before the first and the third; the first always
        // counts as a change, as the previous target starts out null.
        if (std::exchange(previousTarget, target) != target && result.action->isWaza())
            buildRandomHitMotion(steps, result, target);
        const BattlerSprites sprite = getDisplayObjects({target});
        // A miss passes no sprites, which suppresses effect and blinking, while a critical message
        // would still be shown.
        buildImpact(steps, result, strike.isHit ? sprite : BattlerSprites(), strike.isHit && target->isEnemy());

        Builder group = build().message(BattleMessages::damage({strike}));
        if (strike.isHit)
            buildDamageReactions(group.number({strike}, sprite), result, {strike});
        else
            group.miss(sprite).wait(0.8);
        steps.parallel(refreshStatusIfChanged(group, result).toTasks());
    }
}

// Shared by both kinds of damage. The order is what the player sees: critical message, sound and
// flash, then the effect, then the blinking.
void TaskCreator::buildImpact(Builder& steps, const ActionResult& result, const BattlerSprites& struck,
                              bool hitsEnemy) {
    const Action& action = *result.action;
    if (result.isCritical) {
        // The critical mark belongs to the whole result, so in random damage this comes before
        // every blow.
        steps.message(BattleMessages::critical(*action.subject))
            .func([this] { SoundUtil::playSe("se_btl_impact", _scene->assets()); })
            .flash(6, false);
    }
    // An empty list means that nobody visible was struck, and the effect is left out.
    if (showsEffect(action) && !struck.empty()) steps.showEffect(action.getEffect(), struck);
    if (hitsEnemy) steps.blink(struck, 0.3, true);
}

// The two checks are independent: an action that hits both sides gets the enemies' gauges as well
// as the members' sound and shake.
void TaskCreator::buildDamageReactions(Builder& group, const ActionResult& result,
                                       const std::vector<TargetResult>& hits) {
    BattlerList targets;
    for (const TargetResult& hit : hits) targets.push_back(hit.targetBattler);

    if (std::ranges::any_of(targets, &Battler::isEnemy)) {
        // Of several blows on one enemy, each drains the gauge only as far as it went.
        const bool knowsHp = hits.size() == 1 && hits.front().afterHp != -1;
        // An afterHp of 40 on a lone hit is passed as {40}. With several hits, or an afterHp of
        // -1, the list is empty and the meter gets no value from here.
        group.enemyMeter(getDisplayObjects(targets), knowsHp ? std::vector{hits.front().afterHp} : std::vector<int>());
        // This signal goes out while the list is being built, whereas sigGaveDamage below waits
        // for its step to run. Magic does not count as an attack here.
        if (const MemberPtr attacker = result.action->subject->asMember(); attacker && !result.action->isMagic())
            $battle().sigAttack.dispatch(attacker);
    }
    // The sound is chosen from the hits, so they are passed along and not just the targets.
    if (std::ranges::any_of(targets, &Battler::isMember))
        group.playSe(hits).shake(0.3).func([] { $battle().sigGaveDamage.dispatch(); });
}

// The order of the checks matters, as a result that fits several of them shows the first.
void TaskCreator::buildOutcomeWithoutDamage(Builder& steps, const ActionResult& result) {
    if (const Action& action = *result.action; showsEffect(action)) {
        // A revival's effect plays where the fallen will stand.
        constexpr double RISE = BattleMemberSprite::ALIVE_Y - BattleMemberSprite::DEAD_Y;
        // The offset is the distance between the standing and the fallen y, and is zero for
        // anything but a revival.
        steps.showEffect(action.getEffect(), getDisplayObjects(result.hitAndReviveTargets()),
                         action.isOfType(BehaviorType::REVIVE) ? RISE : 0);
    }

    // Comes first because such a skill can heal, give SP, cure and revive at once; the branches
    // below would show just one of these.
    if (result.isPirukeSkill()) {
        buildPirukeSkillTask(steps, result);
    } else if (result.gaveHeal()) {
        steps.parallel(createGaveHealTask(result));
    } else if (result.gaveAddSp()) {
        steps.parallel(createAddSpTask(result));
    } else if (result.tookStates()) {
        const std::string line = BattleMessages::removeState(result.removedStateTargets(), *result.removeStateInfo());
        // The refresh is queued ahead of the message, on the outer list and not inside the group.
        refreshStatusIfChanged(steps, result).parallel(build().message(line).wait(1).toTasks());
    } else if (result.isRevive()) {
        // Copies the list of the revived, since the step runs later. Their state icons come back
        // before the revival itself is shown.
        steps.func([this, revived = result.reviveTargets()] {
            for (const BattlerPtr& battler : revived) _scene->showStateIcon(battler);
        });
        steps.revive(getDisplayObjects(result.reviveTargets())).refreshStatus();
    } else if (!result.isDeath()) {  // The turn's own check shows a death.
        buildOtherOutcome(steps, result);
    }
}

// Handles what the earlier checks left over, down to the line saying that nothing happened.
void TaskCreator::buildOtherOutcome(Builder& steps, const ActionResult& result) {
    const Action& action = *result.action;
    if (result.isPronounce()) {
        BattlerSprite* caster = space().getBattlerSprite(action.subject);
        // Only a spark spell gets the ball, and only if its caster has a sprite to show it on.
        if (caster && action.behavior->getAttribute() == Attribute::SPARK) steps.thunderBall(caster);
        refreshStatusIfChanged(steps, result).wait(0.8);
    } else if (action.isGuard() || action.isAvoid()) {
        refreshStatusIfChanged(steps, result).wait(0.5);
    } else if (const auto line = announcementOf(result)) {
        refreshStatusIfChanged(steps.message(line).wait(0.8), result);
    } else if (result.addedEnemy) {
        // Both ways of adding an enemy go without a refresh of the status.
        action.isOfType(BehaviorType::MYORUNE) ? buildMyorune(steps, result) : buildCallEnemy(steps, result);
    } else {
        refreshStatusIfChanged(steps, result);
        // A miss has its own line. Without one, the line for no effect appears unless states were
        // given, which is an effect even though nothing is announced here.
        if (result.containsMiss)
            steps.message(BattleMessages::miss(result.missTargets())).wait(1);
        else if (!result.gaveStates())
            steps.message("しかし、何もおこらなかった..").wait(0.8);
    }
}

void TaskCreator::buildPirukeSkillTask(Builder& steps, const ActionResult& result) {
    if (result.gaveHeal()) steps.parallel(createGaveHealTask(result)).wait(0.85);
    if (result.gaveAddSp()) steps.parallel(createAddSpTask(result)).wait(0.85);
    // Null when no state was removed. The two waits add up to 1.3 seconds.
    if (const StateInfo* cured = result.removeStateInfo())
        steps.message(BattleMessages::removeStates(*cured)).wait(0.8).wait(0.5);
    if (result.isRevive()) steps.revive(getDisplayObjects(result.reviveTargets())).wait(0.5);
}

TaskList TaskCreator::createGaveHealTask(const ActionResult& result) {
    const BattlerSprites healed = getDisplayObjects(result.hitTargets());
    Builder group = build();
    // An action without numbers also goes without its message; the one-second wait takes their
    // place, while gauge and status still follow.
    if (result.action->isNoNumber())
        group.wait(1);
    else
        group.message(BattleMessages::heal(reachedBy(result))).healNumber(result.targetResultHeal(), healed);
    // No HP values are passed along, unlike for a single blow of damage.
    if (result.containsEnemyInHitTargets()) group.enemyMeter(healed);
    return refreshStatusIfChanged(group, result).toTasks();
}

// Built like the heal, but message and numbers are always shown.
TaskList TaskCreator::createAddSpTask(const ActionResult& result) {
    const BattlerSprites refreshed = getDisplayObjects(result.hitTargets());
    Builder group = build().message(BattleMessages::addSp(reachedBy(result)));
    group.spNumber(result.targetResultAddSp(), refreshed);
    if (result.containsEnemyInHitTargets()) group.enemyMeter(refreshed);
    return refreshStatusIfChanged(group, result).toTasks();
}

// If the call yields a place, it replaces the caller's saved one before buildReturn's step reads
// it. Without one, the place saved by buildEnemyMotion stays in force.
void TaskCreator::buildCallEnemy(Builder& steps, const ActionResult& result) {
    steps.asyncFunc([this, called = result.addedEnemy, caller = result.action->subject] {
        return space().addCalledEnemy(called, caller).then(this, [this](const std::optional<EnemyPosition>& place) {
            if (place) _enemyPositionBeforeMove = place;
        });
    });
}

// The subject must have a sprite, as the speaker is used without a check, here and in the steps.
void TaskCreator::buildMyorune(Builder& steps, const ActionResult& result) {
    const Ref<EnemySprite> speaker = space().getEnemySprite(result.action->subject);
    const EnemyPtr created = result.addedEnemy;
    // Shared by two steps: the first stores the future of the speech bubble, the last reads the
    // bubble from it. A plain local would be gone by the time they run.
    const auto word = std::make_shared<Future<Ref<Fukidashi>>>();

    steps.asyncFunc([=] { return *word = speaker->myoruneSpeak(created->displayName, 1); }).wait(1);
    if (!speaker->isBack) {
        steps.asyncFunc([this, speaker] { return space().toBack(speaker); });
        // Cleared at building, so that buildReturn adds no way back and the speaker stays in the
        // back row. One already at the back keeps its position and returns to it.
        _enemyPositionBeforeMove.reset();
    }
    // The value is read inside the lambda, when the speaking step has already run; reading it at
    // building would find nothing there.
    steps.asyncFunc([=, this] { return space().addMyoruneEnemy(created, word->value()); });
}

}  // namespace game
