/*
 * Runs the changes that battlers' sprites go through: blinking, gauges, falling, rising and
 * speaking. Most steps start a change on every sprite of the kind they handle and then wait a
 * fixed time, without following the animations themselves. That time has to cover the animation
 * wherever the next step relies on its end.
 */
#include "game/scenes/battle/steps/SpriteTasks.h"

#include "game/model/enemy/Enemy.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/service/LogService.h"
#include "game/ui/Ui.h"
#include "platform/core/Unicode.h"

namespace game {

Future<> ColorBlinkTask::start() {
    for (BattlerSprite* target : _targets) target->colorBlink(_seconds, _color);
    // Without targets there is nothing to wait for, even if the flag is set.
    return waitIf(_wait && !_targets.empty(), _seconds);
}

Future<> BlinkEnemyTask::start() {
    for (EnemySprite* enemy : targetsOf<EnemySprite>()) enemy->blink(_seconds);
    return waitIf(_wait, _seconds);
}

Future<> ShowEnemyMeterTask::start() {
    constexpr double DRAIN_SECONDS = 0.8;
    // Values go by place in the whole target list, so sprites without a gauge use up a place too.
    // With three enemies and the values {40}, the first gauge runs to 40 and the others to the HP
    // their enemies have at this moment.
    for (std::size_t index = 0; index < _targets.size(); ++index) {
        const auto* sprite = as<EnemySprite>(_targets[index]);
        // An enemy that began in the back row has no gauge.
        EnemyShortHpGuageContainer* guage = sprite ? sprite->guage.get() : nullptr;
        if (!guage) continue;
        guage->setVisible(true);
        guage->GuageHp_->refreshWithAnimation(index < _values.size() ? _values[index] : sprite->enemy->hp,
                                              DRAIN_SECONDS);
        // The gauge stays for 1 second, 0.2 longer than the step.
        Futures::delayed(DRAIN_SECONDS + 0.2).then(guage, [guage] { guage->setVisible(false); });
    }
    return Futures::delayed(DRAIN_SECONDS);
}

Future<> EraseEnemyTask::start() {
    const std::vector<EnemySprite*> enemies = targetsOf<EnemySprite>();
    for (EnemySprite* enemy : enemies) enemy->erase();
    // One sound for the whole group, and none if no enemy was among the targets.
    if (!enemies.empty()) SoundUtil::playSe("se_btl_fall", scene->assets());
    return waitIf(_wait, 0.8);
}

Future<> MemberBeingDeadTask::start() {
    for (BattleMemberSprite* member : targetsOf<BattleMemberSprite>()) {
        OTween& sinking = $o()->juggler()->otween(member, 0.6, Easing::EASE_IN).y(BattleMemberSprite::DEAD_Y);
        sinking.onComplete(member, [member] { member->setVisible(false); }).play();
    }
    // Slightly longer than the 0.6 seconds of sinking, so the sprites are hidden before the next
    // step.
    return Futures::delayed(0.7);
}

Future<> ReviveTask::start() {
    for (BattleMemberSprite* member : targetsOf<BattleMemberSprite>()) member->rise();
    for (EnemySprite* enemy : targetsOf<EnemySprite>()) enemy->revive();
    return Futures::delayed(0.7);
}

Future<> SpeakTask::start() {
    if (!_speaker) co_return co_await Futures::success();
    if (_logged) $log().add(_speaker->battler()->displayName + "「" + _text + "」\n");
    // The time grows with the text: 10 UTF-16 units stay for 0.8 + 1.0 = 1.8 seconds.
    co_await _speaker->speak(_text, 0.8 + 0.1 * utf16Length(_text));
    co_await Futures::delayed(0.2);
}

}  // namespace game
