/*
 * Turns what has been decided in a battle into lists of steps that show it. An action's result is
 * first sorted by how its use went; a general action is then laid out as entry, message, motion,
 * outcome, return and absorption, with added states and earned points behind it. Messages and the
 * targets' sprites are read while a list is made, whereas queued functions read the battle when
 * their turn comes. Many of those functions hold this creator by pointer, so it has to outlive the
 * lists it makes.
 */
#include "game/scenes/battle/steps/TaskCreator.h"

#include "game/model/battler/StateInfo.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/enemy/EnemySpeakTexts.h"
#include "game/model/flag/FlagId.h"
#include "game/model/flag/Progress.h"
#include "game/model/member/Member.h"
#include "game/model/trigger/Triggered.h"
#include "game/scenes/battle/BattleMessages.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/service/BattleService.h"
#include "game/ui/Ui.h"
#include "orvel/util/StringUtil.h"

namespace game {

namespace {

// Points count double until the flag for the first help is on: 3 points add 6 before it and 3
// after.
void earnPirukeSkillPoints(int points) {
    // The first cheer is to come soon.
    const int factor = Progress::isOn(FlagId::DONE_FIRST_PIRUKE_HELP) ? 1 : 2;
    UserData& record = UserData::current();
    record.setPirukeSkillPoint(record.pirukeSkillPoint() + points * factor);
}

}  // namespace

TaskCreator::TaskCreator(BattleScene* scene) : _scene(scene) {}

BattleTaskBuilder TaskCreator::build() const {
    return Builder::build(_scene);
}

Space& TaskCreator::space() const {
    return *_scene->space;
}

// Battlers without a sprite are left out, so the result can be shorter than the list and its
// places need not match those of the battlers.
BattlerSprites TaskCreator::getDisplayObjects(const BattlerList& battlers) const {
    BattlerSprites sprites;
    for (const BattlerPtr& battler : battlers)
        if (BattlerSprite* sprite = space().getBattlerSprite(battler)) sprites.emplace_back(sprite);
    return sprites;
}

// A physical action by an enemy shows no effect, even if it has one.
bool TaskCreator::showsEffect(const Action& action) {
    return action.hasEffect() && !(action.isPhysical() && action.subject->isEnemy());
}

// The states come after the action's own steps, and also after an escape, a failed use or no use
// at all, since the sorting by use result returns to here.
TaskList TaskCreator::createActionResultTask(ActionResult& result) {
    Builder steps = build();
    buildByUseResult(steps, result);
    createAddStatesTask(steps, result);
    // The points are copied into the function, which runs long after this call and must not refer
    // to the result.
    if (result.addPirukeSkillPoint != 0 && !$battle().disablePirukeSkill)
        steps.func([points = result.addPirukeSkillPoint] { earnPirukeSkillPoints(points); });

    // Put at the front once all else is queued, because an escape replaces the whole list. This
    // step bypasses the builder and so has no scene, which a SpeakTask does not need. A holder
    // without a sprite makes it do nothing.
    if (const Action& action = *result.action; action.isTriggered && action.triggered) {
        BattlerSprite* holder = space().getBattlerSprite(action.subject);
        steps.toTasks().push_front(make<SpeakTask>(holder, action.triggered->displayName(), false));
    }
    return steps.toTasks();
}

// Only a success goes on to the kind of behaviour; the other results return from the switch with
// their own steps.
void TaskCreator::buildByUseResult(Builder& steps, ActionResult& result) {
    const Action& action = *result.action;
    const EnemyPtr enemy = action.subject->asEnemy();
    switch (result.useResult) {
        case UseResult::SUCCESS: break;
        // The list is replaced, not extended, which loses nothing as no step has been added yet.
        case UseResult::SUCCESS_ESCAPE: steps.toTasks() = createSuccessEscape(); return;
        case UseResult::FAIL_ESCAPE: steps.toTasks() = createFailEscape(); return;
        // Members and enemies in front get a tiny pause, while an enemy in the back adds no step.
        case UseResult::NONE:
            if (action.subject->isMember() || (enemy && !enemy->isBack)) steps.wait(0.01);
            return;
        default: return createCannotUseTask(steps, result);
    }

    // Speaking by anyone but an enemy adds no step.
    if (action.isOfType(BehaviorType::SPEAK)) {
        if (enemy) createSpeakTask(steps, enemy);
    } else if (action.isOfType(BehaviorType::WAIT)) {
        steps.message(BattleMessages::wait(result));
        if (enemy) steps.colorBlink(getDisplayObjects({enemy}), 0.3, 0x000000, true);
        steps.wait(0.8);
    } else {
        createGeneralTask(steps, result);
    }
}

// Lays out an action from its announcement to its end. The order matters: the background is dimmed
// before the motion and restored after the outcome, and the subject returns before what it
// absorbed is shown.
void TaskCreator::createGeneralTask(Builder& steps, ActionResult& result) {
    const Action& action = *result.action;
    const BattlerPtr subject = action.subject;
    // The same flag guards both tints, so each dimming is matched by a return to white.
    const bool dimsBackground = action.isMagic() && action.hasEffect();
    const bool isRandom = action.behavior->getTargetDefinition().isRandom();

    if (subject->isSupporter()) buildSupporterEntry(steps, subject->asMember());
    steps.message(BattleMessages::useAction(result));
    // An action that starts from the back side fades the front enemies in three stages: to 0.25
    // before the motion, to 0.7 for the outcome and to 1 at the end.
    if (result.startBackSide) buildChangeFrontEnemyAlpha(steps, 0.25, 0.8, Easing::EASE_IN);
    if (dimsBackground) steps.bgColor(0x999999, 0.3, true);
    buildMagicReaction(steps, result);
    if (subject->isEnemy()) steps.colorBlink(getDisplayObjects({subject}), 0.3, 0x000000, true);
    steps.wait(0.3);
    if (const std::string line = result.displayMessage(); !line.empty()) steps.message(line);

    // The answer is kept, as it decides further down whether a way back is needed.
    const bool hasMoved = buildMotionBeforeAction(steps, result);
    // Misses of an action with random targets are not added here.
    if (result.containsMiss && !isRandom) steps.miss(getDisplayObjects(result.missTargets()));
    if (result.startBackSide) buildChangeFrontEnemyAlpha(steps, 0.7, 0.4);

    if (!result.gaveDamage())
        buildOutcomeWithoutDamage(steps, result);
    else if (isRandom)
        buildRandomDamage(steps, result);
    else
        buildDamage(steps, result);

    steps.asyncFunc([this] { return space().hideMahojin(); });
    if (dimsBackground) steps.bgColor(0xFFFFFF, 0.3, true);
    // A supporter has to leave even after a skill without a motion.
    if (hasMoved || subject->isSupporter()) buildReturn(steps, subject);
    buildAbsorption(steps, result);
    if (result.startBackSide) buildChangeFrontEnemyAlpha(steps, 1, 0.5);
}

// The greeting is queued ahead of the entry, and its text is chosen now. The sprite comes in when
// the function runs, and the list goes on once the returned future completes.
void TaskCreator::buildSupporterEntry(Builder& steps, const MemberPtr& supporter) {
    if (supporter->isSpecialSupporter)
        steps.message(supporter->fromRude ? BattleMessages::comeFromRude() : BattleMessages::addMyoruneSupporter());
    else
        steps.message(BattleMessages::callSupporter(*supporter));
    steps.asyncFunc([this, supporter] {
        return supporter->fromRude ? space().comeSuporeterFromRight(supporter) : space().addSupporter(supporter);
    });
}

// Queues a signal for magic cast by a member; for an enemy the caster is null and nothing is
// added. Only the targets that were hit count: magic for friends signals unless it hit an enemy,
// and other magic with an effect signals unless it hit a member. Magic that hit nobody passes both
// checks.
void TaskCreator::buildMagicReaction(Builder& steps, const ActionResult& result) {
    const Action& action = *result.action;
    const MemberPtr caster = action.subject->asMember();
    if (!caster || !action.isMagic()) return;
    if (action.behavior->getTargetDefinition().forFriend()) {
        // Dispatched from a step, so that listeners react when the cast is shown and not while the
        // list is being built.
        if (!result.containsEnemyInHitTargets()) steps.func([caster] { $battle().sigFriendMagic.dispatch(caster); });
    } else if (action.hasEffect() && !result.containsMemberInHitTargets()) {
        steps.func([caster] { $battle().sigOpponentMagic.dispatch(caster); });
    }
}

// The tween is created now but played by its step, which waits for it to finish.
void TaskCreator::buildChangeFrontEnemyAlpha(Builder& steps, double alpha, double seconds, Easing easing) {
    steps.tween($o()->juggler()->otween(space().enemySpritesContainer, seconds, easing).alpha(alpha), true);
}

// HP and SP are shown one after the other, each with its own 0.8 second pause. An absorbed amount
// of 0 adds no steps.
void TaskCreator::buildAbsorption(Builder& steps, const ActionResult& result) {
    const bool isMember = result.action->subject->isMember();
    const BattlerSprites subject = getDisplayObjects(result.subjectAsVector());
    // A member's new HP appears in the status panel. An enemy has its gauge run instead, and as no
    // values are given, it goes to the HP at the time of the step.
    if (result.absorbHp > 0) {
        steps.message(BattleMessages::absorbHp(result)).healNumber({result.absorbHp}, subject);
        (isMember ? steps.refreshStatus() : steps.enemyMeter(subject)).wait(0.8);
    }
    // For an enemy, only the number and the message tell of the SP.
    if (result.absorbMp > 0) {
        steps.message(BattleMessages::absorbMp(result)).spNumber({result.absorbMp}, subject);
        (isMember ? steps.refreshStatus() : steps).wait(0.8);
    }
}

// Handles the state given to the targets first and then the one that the subject gave itself. Both
// are announced alike, with a message, a blink in the state's colour and a refreshed panel.
void TaskCreator::createAddStatesTask(Builder& steps, const ActionResult& result) {
    const auto announce = [&](const StateInfo& state, const BattlerList& battlers) -> Builder& {
        return steps.message(BattleMessages::addState(state, battlers))
            .colorBlink(getDisplayObjects(battlers), 0.3, state.color, true)
            .refreshStatus();
    };
    // The icons are refreshed after the blink has ended, as the blink is waited for.
    if (const StateInfo* state = result.addStateInfo(); state && state->needShowMessageWhenAdd())
        announce(*state, result.addedStateTargets()).func([this] { _scene->refreshAllStateIcons(); }).wait(0.7);

    if (!result.addSelfState) return;
    if (const StateInfo& state = *result.addSelfState->info; state.needShowMessageWhenAdd())
        announce(state, result.subjectAsVector()).wait(0.7);
    // This icon is refreshed even if the state came without a message.
    steps.func([this, subject = result.action->subject] { _scene->refreshStateIcon(subject); });
}

// Lets an enemy say its lines at normal speed, with the speed button hidden until the last one is
// over.
void TaskCreator::createSpeakTask(Builder& steps, const EnemyPtr& speaker) {
    const std::vector<std::string> lines = EnemySpeakTexts::get(*speaker);
    // Raised after the lines are fetched, and while the list is being built, not when they are
    // spoken.
    ++speaker->speakCount;
    const Ref<EnemySprite> sprite = space().getEnemySprite(speaker);
    steps.func([sprite] { sprite->toMostFront(); }).func([this] { _scene->ui->hideSpeedButtonAndChangeNormalSpeed(); });
    for (const std::string& line : lines) steps.speak(sprite, line);
    // Must stay behind the last line, since it undoes the change of speed made before the first.
    steps.func([this] { _scene->ui->showButtonAndRevertSpeed(); });
}

// Tells why an action could not be used. The name of the action comes first if the reason asks for
// it, then the reason's text with $subject replaced by the battler's name.
void TaskCreator::createCannotUseTask(Builder& steps, const ActionResult& result) {
    const BattlerPtr subject = result.action->subject;
    const UseResultInfo reason = infoOf(result.useResult);
    if (reason.needDisplayUseText) steps.message(BattleMessages::useAction(result));
    steps.message(StringUtil::replace(reason.displayText, "$subject", BattleMessages::getName(*subject)));
    // The sprite is looked up when the blink is due, as a supporter holds its slot's sprite only while it acts.
    if (reason.relatedStateInfo) {
        // The colour is copied, as the reason is a local that is gone when the step runs.
        steps.func([this, subject, color = reason.relatedStateInfo->color] {
            if (BattlerSprite* sprite = space().getBattlerSprite(subject)) sprite->colorBlink(0.6, color);
        });
    }
    steps.wait(1.5);
}

// The state icons go before the sprites fall, so none is left over an empty place. Falling and
// pause take 0.8 + 0.3 = 1.1 seconds, apart from the steps that complete at once.
TaskList TaskCreator::createEnemyDeadTask(const BattlerList& enemies) {
    return build()
        .message(BattleMessages::enemyDead(enemies))
        .func([this, enemies] {
            for (const BattlerPtr& enemy : enemies) _scene->hideStateIcon(enemy);
        })
        .eraseEnemey(getDisplayObjects(enemies), true)
        .wait(0.3)
        .toTasks();
}

// Works like the enemies' version, but the sprites sink and the status panel is refreshed last,
// after 0.7 + 0.3 = 1 second.
TaskList TaskCreator::createMemberDeadTask(const BattlerList& members) {
    return build()
        .message(BattleMessages::memberDead(members))
        .func([this, members] {
            for (const BattlerPtr& member : members) _scene->hideStateIcon(member);
        })
        .memberBeingDead(getDisplayObjects(members))
        .wait(0.3)
        .refreshStatus()
        .toTasks();
}

// First a red blink under the burn message, then the amount, the panel and the number together. An
// enemy's gauge runs along with them, and a member's damage shakes the screen.
TaskList TaskCreator::createBurnDamage(const BattlerPtr& battler, int damage) {
    const BattlerSprites burnt = getDisplayObjects({battler});
    // The group has a builder of its own, since each step inside needs its scene and appending the
    // parallel step sets only that step's.
    Builder group = build().message(std::to_string(damage) + "のダメージ").refreshStatus().number({damage}, burnt);
    battler->isEnemy() ? group.enemyMeter(burnt) : group.shake(0.3);
    return build()
        .message(BattleMessages::burnDamage(*battler))
        .colorBlink(burnt, 0.3, 0xFF0000, true)
        .parallel(group.toTasks())
        .toTasks();
}

// Each state gets its own message and pause, so two announced states take 0.6 seconds. If every
// state is silent, the list is empty.
TaskList TaskCreator::createLostStates(const BattlerPtr& battler, const std::vector<State>& states) {
    Builder steps = build();
    for (const State& state : states) {
        if (state.info->needShowMessageWhenLost && !state.noLostMessage)
            steps.message(BattleMessages::removeState({battler}, *state.info)).wait(0.3);
    }
    return steps.toTasks();
}

// The text is put together now, with the name that the battler has at this point.
TaskList TaskCreator::createReleasePose(const BattlerPtr& battler) {
    const std::string text = "SPがたりないので、\n" + battler->displayName + "は、かまえを戻した。";
    return build().message(text).refreshStatus().wait(0.3).toTasks();
}

// Only announces the attempt and pauses; the step that leaves the battle is not part of this list.
TaskList TaskCreator::createSuccessEscape() {
    return build().message(BattleMessages::startEscape()).wait(0.8).toTasks();
}

// The attempt stands for 0.5 seconds before the failure follows for another 0.8.
TaskList TaskCreator::createFailEscape() {
    Builder steps = build().message(BattleMessages::startEscape()).wait(0.5);
    return steps.message(BattleMessages::failEscape()).wait(0.8).toTasks();
}

}  // namespace game
