/*
 * Builds the steps that move an acting battler out before its action and home again afterwards.
 * The motion before the action picks a path by the kind of subject: a member walks, an enemy steps
 * out or lunges, and for the rest a portrait may cheer. The return mirrors that choice. Two pieces
 * of state link the two halves: the enemy's saved position in the creator, and moveToMember on the
 * builder, so both halves need the same builder. Much is read while the list is built, whereas
 * code inside the lambdas sees the battle as it stands when its step runs.
 */
#include "game/scenes/battle/steps/TaskCreator.h"

#include "game/model/companion/PirukeSkill.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/member/Member.h"
#include "game/scenes/battle/BattleController.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

/// Where a member stands to strike an enemy.
constexpr double STRIKING_Y = Space::MONSTER_BOTTOM_Y + 12;
constexpr double STRIKING_SCALE = 0.4;
/// And to strike a fellow member.
constexpr double BESIDE_MEMBER_Y = BattleMemberSprite::ALIVE_Y - 12;
constexpr double BESIDE_MEMBER_SCALE = 0.95;

// Motions go through the shared juggler, whose speed is set back to the player's battle speed
// after a cheer.
OTween& motionOf(Object* target, double seconds, Easing easing = Easing::LINEAR) {
    return $o()->juggler()->otween(target, seconds, easing);
}

// The offset counts from floatingY at the time of building, not from where an earlier tween in the
// same list will leave it. Two calls with -20 and then -14 therefore end at 14 below the starting
// value, not 34 below it.
OTween& floatBy(OTween& motion, const EnemySprite* enemy, double offset) {
    return motion.animate(&EnemySprite::floatingY, &EnemySprite::setFloatingY, enemy->floatingY() + offset);
}

// A member near death takes five times as long, so a walk of 0.6 seconds becomes 3 seconds and a
// hop of 0.2 becomes 1.
double walkingTime(const Battler& member, double seconds) {
    return member.isNearDeath() ? seconds * 5 : seconds;
}

}  // namespace

// Returns false, with no steps added, when the subject stays where it is. True means that the
// motion was handled, even if an enemy turned out to have no sprite to move.
bool TaskCreator::buildMotionBeforeAction(Builder& steps, const ActionResult& result) {
    const Action& action = *result.action;
    if (action.isGuard() || action.isAvoid() || action.isNoMove()) return false;

    const BattlerPtr subject = action.subject;
    if (subject->isMember()) {
        // The icon is hidden in a step ahead of the walk, and buildReturn shows it again once the
        // member is back.
        buildMemberGoMotion(steps.func([this, subject] { _scene->hideStateIcon(subject); }), result);
        if (action.isMagic()) buildShowMahojin(steps, subject);
    } else if (subject->isEnemy()) {
        buildEnemyMotion(steps.func([this] { _scene->hideEnemyStateIcons(); }), result);
    } else {
        // Here the subject is neither member nor enemy, so no battler sprite moves. Other subjects
        // than the Pekeron get no portrait either.
        steps.func([this] { _scene->hideStateicons(); });
        if (subject->isPekeron()) buildShowPirukeSkillAnime(steps, result);
    }
    return true;
}

void TaskCreator::buildMemberGoMotion(Builder& steps, const ActionResult& result) {
    const Action& action = *result.action;
    const MemberPtr member = action.subject->asMember();
    const bool isSingleBlow = action.isPhysical() && action.behavior->getTargetDefinition().range == Range::SINGLE;
    // With several targets this stays null, which sends the walker to the middle of the screen
    // instead of to one target's x.
    const BattlerPtr onlyTarget =
        result.targetResults.size() == 1 ? result.targetResults.front().targetBattler : nullptr;

    // The three cases differ in depth and size: a single physical blow on an enemy goes furthest
    // in, at scale 0.4, a supporter stops at 0.5 and other members at 0.6.
    if (isSingleBlow && result.isTargetEnemy())
        buildMemberMove(steps, member, {onlyTarget, 0.6, STRIKING_Y, STRIKING_SCALE});
    else if (member->isSupporter())
        buildMemberMove(steps, member, {onlyTarget, 0.6, Space::MONSTER_BOTTOM_Y + 40, 0.5});
    else
        buildMemberMove(steps, member, {onlyTarget, 0.6, Space::MONSTER_BOTTOM_Y + 66, 0.6});

    if (!result.isTargetMember()) return;
    // The walk out has the member's back to the screen, so a member who acts on the party turns
    // round before going on.
    steps.func([this, member] { space().getMemberSprite(member)->simpleTurnAroundFront(); });
    if (!member->isSupporter() && isSingleBlow && action.isOfType(BehaviorType::DAMAGE)) {
        // A second, shorter walk leads right up to the struck member. It ends close to the row, so
        // the flag cuts the way home from 0.6 to 0.2 seconds.
        buildMemberMove(steps, member, {result.targets().front(), 0.3, BESIDE_MEMBER_Y, BESIDE_MEMBER_SCALE});
        steps.moveToMember = true;
    }
}

// The sprites are looked up as the steps run, since a supporter has none before.
void TaskCreator::buildMemberMove(Builder& steps, const MemberPtr& member, const Walk& walk) {
    // The duration is fixed at building, by the member's health at that moment, while both
    // positions are read when the step runs.
    steps.asyncFunc([this, member, walk, seconds = walkingTime(*member, walk.seconds)] {
        BattleMemberSprite* walker = space().getMemberSprite(member);
        const BattlerSprite* target = space().getBattlerSprite(walk.target);
        const double x = target ? target->x() : ScreenResolutionUtil::VIEWPORT_WIDTH / 2.0;
        // Between random hits the walker may already stand at the right depth. It then faces its
        // next target sideways; a walker more than 1 away in y is still on its way in and keeps
        // its direction.
        if (walk.isRandomHit && std::abs(walker->y() - walk.y) <= 1) walker->lookAtPoint(x);
        walker->startStep();
        walker->toMostBehind();
        OTween& motion = motionOf(walker, seconds, Easing::EASE_OUT).pos(x, walk.y).scale(walk.scale);
        return motion.onComplete(walker, &BattleMemberSprite::stopStep).play();
    });
}

void TaskCreator::buildEnemyMotion(Builder& steps, const ActionResult& result) {
    const Action& action = *result.action;
    // Clearing first keeps the place of an enemy that acted earlier from being used by buildReturn
    // when this one has no sprite.
    _enemyPositionBeforeMove.reset();
    const Ref<EnemySprite> enemy = space().getEnemySprite(action.subject);
    if (!enemy) return;
    // Must be taken before the steps run, since they change the very values that the return
    // restores.
    _enemyPositionBeforeMove = enemy->createPosition();
    steps.func([enemy] { enemy->toMostFront(); });

    const BattlerSprites targets = getDisplayObjects(result.targets());
    // Counts sprites and not results, so a target without one neither counts nor can be lunged at.
    // A physical attack on two visible members falls through to the plain step forward.
    if (action.isPhysical() && result.isTargetMember() && targets.size() == 1)
        return buildEnemyLunge(steps, enemy, targets.front()->position());

    OTween& stepOut = motionOf(enemy, 0.3, Easing::EASE_IN).alpha(1);
    // A front enemy at y 200 steps to 224 and grows to 1.1. One that starts in the back row goes
    // to 210 and grows by just 0.05 over its row's scale, so it still looks further away.
    stepOut.y(toInt32(enemy->y() + (result.startBackSide ? 10 : 24)))
        .scale(result.startBackSide ? Space::BACK_ROW_SCALE + 0.05 : 1.1)
        .animate(&EnemySprite::color, &BattlerSprite::setColor, 0xFFFFFF);
    steps.tween(stepOut, true).wait(0.3);
    // Comes after the step forward, so the circle is asked for once the caster has moved.
    if (action.isMagic()) buildShowMahojin(steps, action.subject);
}

// All goals are absolute and computed from the positions at building, so a stage does not add to
// the one before it. Each style ends at about twice the size, near the member's position.
void TaskCreator::buildEnemyLunge(Builder& steps, EnemySprite* enemy, Point member) {
    using enum Easing;
    switch (enemy->enemy->info()->attackAnimeType()) {
        case AttackAnimeType::NORMAL:
            // Draws back by 6 and shrinks to 0.9 before the lunge.
            steps.tween(motionOf(enemy, 0.2).y(enemy->y() - 6).scale(0.9), true)
                .wait(0.3)
                .tween(motionOf(enemy, 0.4, EASE_IN).pos(member.x, member.y - 15).scale(2), true);
            break;
        case AttackAnimeType::JUMP:
            // Lands 35 below the member's y first, then closes in from below in two quick hops,
            // with the float offset easing from -20 to -14.
            steps.tween(motionOf(enemy, 0.45, EASE_IN).pos(member.x, member.y + 35).scale(2), true)
                .wait(0.1)
                .tween(floatBy(motionOf(enemy, 0.2), enemy, -20).y(member.y - 5).scale(2.1), true)
                .tween(floatBy(motionOf(enemy, 0.1), enemy, -14).y(member.y).scale(2.2), true);
            break;
        case AttackAnimeType::FLY:
            // Pulls away to the side while its float offset goes to -25, then swoops with that
            // offset at +30, both counted from the offset before the attack.
            steps.tween(floatBy(motionOf(enemy, 0.4), enemy, -25).pos(enemy->x() + 6, enemy->y() - 6).scale(0.9), true)
                .wait(0.3)
                .tween(floatBy(motionOf(enemy, 0.6, EASE_IN), enemy, 30).pos(member.x, member.y - 25).scale(2), true);
            break;
    }
}

void TaskCreator::buildShowPirukeSkillAnime(Builder& steps, const ActionResult& result) {
    PirukeAnime* portrait = _scene->pirukeAnime;
    // Casting to a reference throws std::bad_cast if the behavior is of another type, so this may
    // be called for a PirukeSkill alone.
    const std::string clipId = dynamic_cast<const PirukeSkill&>(*result.action->behavior).animeName;
    const auto hideGuage = [portrait] {
        portrait->hideGuage();
        portrait->removeBlinkQuad();
    };
    // The clip plays at normal speed whatever the player has chosen. The step after it must put
    // the chosen factor back, or the rest of the battle would stay slow.
    const auto cheerAtNormalSpeed = [this, portrait, clipId] {
        _scene->controller->changeNormalSpeed();
        return portrait->playAnimeAndWait(clipId);
    };
    // The portrait's x and y in the last tween are read now, before it has moved, and so lead it
    // back to where it started. The gauge is hidden for the whole trip.
    steps.func(hideGuage)
        .tween(motionOf(portrait, 0.6, Easing::EASE_OUT).pos(80, 160).scale(2), true)
        .asyncFunc(cheerAtNormalSpeed)
        .func([] { $o()->juggler()->speed = UserData::current().getBattleSpeedFactor(); })
        .tween(motionOf(portrait, 0.3, Easing::EASE_OUT).pos(portrait->x(), portrait->y()).scale(1), false)
        .func([portrait] { portrait->showGuage(); });
}

void TaskCreator::buildShowMahojin(Builder& steps, const BattlerPtr& caster) {
    steps.asyncFunc([this, caster] { return space().showMahojin(caster); });
}

// Called by buildRandomDamage when the blows pass to another target. A pairing that none of the
// branches covers adds nothing, not even the pause.
void TaskCreator::buildRandomHitMotion(Builder& steps, const ActionResult& result, const BattlerPtr& target) {
    const BattlerPtr subject = result.action->subject;
    BattlerSprite* striker = space().getBattlerSprite(subject);
    const BattleMemberSprite* struckMember = space().getMemberSprite(target);

    if (const MemberPtr member = subject->asMember(); member && target->isEnemy()) {
        // Needs no sprite yet, because buildMemberMove looks it up later; a supporter may still be
        // on the way in.
        buildMemberMove(steps, member, {target, 0.2, STRIKING_Y, STRIKING_SCALE, true});
        steps.func([this, member] { space().getMemberSprite(member)->lookBack(); });
    } else if (member && striker) {
        buildMemberMove(steps, member, {target, 0.2, BESIDE_MEMBER_Y, BESIDE_MEMBER_SCALE, true});
        steps.func([this, member] { space().getMemberSprite(member)->lookFront(); });
        steps.moveToMember = true;
    } else if (striker && struckMember) {
        // An enemy strikes a member: it stops 15 above the member's y at double size, as the lunge
        // of the normal style does.
        steps.tween(motionOf(striker, 0.3, Easing::EASE_IN).pos(struckMember->x(), struckMember->y() - 15).scale(2),
                    true);
    } else {
        return;
    }
    if (result.targetResults.size() > 1) steps.wait(0.2);
}

// Build this after the outcome, which may clear the saved enemy position. Whether an enemy goes
// back is decided here, at building.
void TaskCreator::buildReturn(Builder& steps, const BattlerPtr& subject) {
    if (subject->isMember()) {
        buildMemberBackMotion(steps, subject->asMember());
        steps.func([this, subject] { _scene->showStateIcon(subject); });
    } else if (!subject->isEnemy()) {
        steps.func([this] { _scene->showAllStateIcons(); });
    } else if (_enemyPositionBeforeMove) {
        // Reads the position when the step runs, so a place that buildCallEnemy has stored in the
        // meantime is the one used.
        steps.asyncFunc([this] { return _enemyPositionBeforeMove->createTween(0.5).play(); });
        steps.func([this] { _scene->showEnemyStateIcons(); });
    }
}

void TaskCreator::buildMemberBackMotion(Builder& steps, const MemberPtr& member) {
    BattleMemberSprite* walker = space().getMemberSprite(member);
    // A supporter has no place in the row, so it leaves the field instead of walking home.
    if (member->isSupporter()) {
        steps.asyncFunc([this, member] {
            return member->fromRude ? space().returnRightAndRemoveSupporter() : space().removeSupporter();
        });
        steps.wait(0.4);
        return;
    }

    // The last one to be given a command may still be hopping back into the row, so its own y will not do.
    const Point home{walker->x(), BattleMemberSprite::ALIVE_Y};
    // Ordinary members take 0.6 seconds, or 0.2 after moving beside a fellow member. Near death
    // that becomes 3 seconds or 1.
    const double seconds = walkingTime(*member, steps.moveToMember ? 0.2 : 0.6);
    steps.func([walker] { walker->simpleTurnAroundFront(); })
        .func([walker] { walker->startStep(); })
        .tween(motionOf(walker, seconds, Easing::EASE_IN).pos(home.x, home.y).scale(1), true)
        .func([walker] {
            // Stopping comes first, then the offset is zeroed so that no part of a step remains in
            // the standing pose.
            walker->stopStep();
            walker->stepOffset = 0;
        })
        .func([walker] { walker->simpleTurnAroundBack(); });
}

}  // namespace game
