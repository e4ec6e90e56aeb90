/*
 * Passes each step on to the battle's scene, its panels or its controller when the step starts.
 * Steps with a wait flag start their change either way, and the flag decides only when the next
 * step may follow.
 */
#include "game/scenes/battle/steps/ScreenTasks.h"

#include "game/scenes/battle/BattleController.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/ui/Ui.h"

namespace game {

BattleUi& BattleTask::ui() const {
    // The scene is set after a step is constructed, so this is for start() and not for a
    // constructor.
    return *scene->ui;
}

Future<> ShowBattleMessageTask::start() {
    // The flag is turned round here: a logged text passes false.
    ui().message->add(_text + "\n", !_logged);
    return Futures::success();
}

Future<> ClearBattleMessageTask::start() {
    ui().message->clear();
    return Futures::success();
}

Future<> RefreshStatusPanelTask::start() {
    ui().headerStatus->refresh();
    return Futures::success();
}

Future<> FlashTask::start() {
    // The flash is started before the flag is looked at.
    const Future<> flashing = scene->flash(_count);
    return _wait ? flashing : Futures::success();
}

Future<> ShakeTask::start() {
    scene->shake(_seconds);
    return Futures::delayed(_seconds);
}

Future<> ColorBgTask::start() {
    $o()->juggler()->otween(scene->space->background, _seconds).color(_color).play();
    return waitIf(_wait, _seconds);
}

Future<> TweenTask::start() {
    const Future<> moving = _tween->play();
    return _wait ? moving : Futures::success();
}

Future<> PlaySeTask::start() {
    SoundUtil::playSe(name, scene->assets());
    return Futures::success();
}

Future<> TransitMapSceneTask::start() {
    scene->controller->transitMapEventScene();
    return Futures::success();
}

}  // namespace game
