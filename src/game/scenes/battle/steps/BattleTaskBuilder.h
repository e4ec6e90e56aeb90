#pragma once

#include "game/scenes/battle/steps/EffectTasks.h"
#include "game/scenes/battle/steps/NumberTasks.h"
#include "game/scenes/battle/steps/ScreenTasks.h"

namespace game {

/// Writes a list of steps, one call a step. What a step is given is read now; what a function reads, when it runs.
class BattleTaskBuilder {
public:
    using Self = BattleTaskBuilder&;
    using Targets = const BattlerSprites&;

    static BattleTaskBuilder build(BattleScene* scene) { return BattleTaskBuilder(scene); }
    /// The sound for the hit that took the largest share of its target's HP.
    static std::string hitSoundFor(const std::vector<TargetResult>& hits);

    /// No text, no step.
    Self message(const std::optional<std::string>& text, bool logged = true);
    Self clearMessage() { return add<ClearBattleMessageTask>(); }
    Self speak(BattlerSprite* speaker, const std::string& text) { return add<SpeakTask>(speaker, text); }
    Self refreshStatus() { return add<RefreshStatusPanelTask>(); }

    Self showEffect(const Effect* effect, Targets targets, double offsetY = 0) {
        return add<ShowEffectTask>(effect, targets, offsetY);
    }
    Self thunderBall(BattlerSprite* caster) { return add<ShowThunderBallTask>(caster); }
    Self blink(Targets targets, double seconds, bool wait) { return add<BlinkEnemyTask>(targets, seconds, wait); }
    Self colorBlink(Targets targets, double seconds, std::uint32_t color, bool wait) {
        return add<ColorBlinkTask>(targets, seconds, color, wait);
    }
    Self number(std::vector<RisingNumber> values, Targets targets) { return add<NumberTextTask>(values, targets); }
    Self healNumber(const std::vector<int>& values, Targets targets);
    Self spNumber(const std::vector<int>& values, Targets targets);
    Self miss(Targets targets) { return add<MissTextTask>(targets); }
    Self enemyMeter(Targets targets, std::vector<int> values = {}) { return add<ShowEnemyMeterTask>(targets, values); }
    Self eraseEnemey(Targets targets, bool wait) { return add<EraseEnemyTask>(targets, wait); }
    Self memberBeingDead(Targets targets) { return add<MemberBeingDeadTask>(targets); }
    Self revive(Targets targets) { return add<ReviveTask>(targets); }

    Self shake(double seconds) { return add<ShakeTask>(seconds); }
    Self flash(int count, bool wait) { return add<FlashTask>(count, wait); }
    Self bgColor(std::uint32_t color, double seconds, bool wait) { return add<ColorBgTask>(color, seconds, wait); }
    Self playSe(const std::vector<TargetResult>& hits) { return add<PlaySeTask>(hitSoundFor(hits)); }
    /// One that has not been played yet.
    Self tween(OTween& tween, bool wait) { return add<TweenTask>(&tween, wait); }
    Self transitMap() { return add<TransitMapSceneTask>(); }

    Self wait(double seconds) { return add<WaitTimeTask>(seconds); }
    Self parallel(TaskList group) { return add<ParallelTaskExecuteTask>(std::move(group)); }
    Self func(std::function<void()> function) { return add<FunctionTask>(std::move(function)); }
    Self asyncFunc(std::function<Future<>()> function) { return add<AsyncFunctionTask>(std::move(function)); }

    TaskList& toTasks() { return _tasks; }

    /// The acting member has gone to a fellow member, so the way back is short.
    bool moveToMember = false;

private:
    explicit BattleTaskBuilder(BattleScene* scene) : _scene(scene) {}

    template <class Task, class... Args>
    Self add(Args&&... args) {
        return append(make<Task>(std::forward<Args>(args)...));
    }
    Self append(FutureTask<>* task);

    BattleScene* _scene;
    TaskList _tasks;
};

}  // namespace game
