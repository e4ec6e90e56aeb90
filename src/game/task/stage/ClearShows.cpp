/*
 * Plays what the player sees when a spot or a stage is cleared, or a stage is interrupted. Both
 * clear shows run the shared fanfare first; the stage show then goes on to the result window, the
 * stage's reward and one popup for each cleared mission. An interrupted stage gets the result
 * window alone. The shows lock the map's touches at the start and leave their objects on the scene
 * when start() completes, so a clear show's caller has to call removeDisplayObjects() to clear
 * them and unlock the map, and dispose() to drop the assets.
 */
#include "game/display/anim/AnimHelper.h"
#include "game/model/stage/Stage.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/task/stage/ShowGetObjTask.h"
#include "game/task/stage/ShowMissionTask.h"
#include "game/ui/Ui.h"
#include "game/util/FutureUtil.h"
#include "game/view/stage/StageClearWindow.h"

namespace game {

namespace {

// The scene may have no ui yet, so that is tested before it is locked as well.
void lockMapScene(MapEventScene* scene) {
    scene->setTouchable(false);
    if (scene->ui) scene->ui->setTouchable(false);
}

/// Shows the window over an OK button, which stay on the scene once the player has pushed that.
Future<> presentResult(Ref<StageClearWindow> window, ModalFrame* onScene) {
    // The scene takes no touches any more. Nor do the window's items while it slides in and settles: an item's detail
    // opened then would lie under the OK button that comes after, which would leave it open.
    ModalFrame onTop(nullptr);
    co_await onTop.dropIn(window, {.x = 15, .from = StageClearWindow::HIDDEN_Y, .to = 30, .settles = true});
    const auto closeButton = make<ReturnButtonFix>("OK");
    onTop.riseIn(closeButton, {.x = 10, .to = 380, .settles = true});
    co_await Futures::next(closeButton->sigPush);

    // The button stays visible after the push, so its back key and its pushes are turned off, or
    // it would go on answering them.
    closeButton->enableBackKey = false;
    closeButton->setIsEnable(false);
    // onTop ends with this coroutine. Handing both objects to the caller's frame keeps them on the
    // scene for as long as that frame holds them.
    onScene->show(window);
    onScene->show(closeButton);
    co_await Futures::later();
}

/// What both shows begin with: a clip and two sounds over the dimmed map. Without its bundle it leaves the clips out.
class Fanfare : public ClearShow {
public:
    void removeDisplayObjects() override {
        _onScene.removeAllObject();
        _scene->setTouchable(true);  // For the choices of the script that follows.
    }

    // The clips come from the bundle in _anim, so this belongs after removeDisplayObjects(), when
    // no clip is on the scene any more.
    void dispose() override {
        _anim->dispose();
        _sounds->dispose();
    }

protected:
    Fanfare(MapEventScene* scene, std::string bundle)
        : _scene(scene), _onScene(scene), _anim(make<AnimHelper>(std::move(bundle))) {}

    // The clips' common height, measured from the map's header. The spot clip stands at originY()
    // - 50, the stage clip at originY() - 45, or at originY() - 33 when the footer is shown (12 -
    // 45).
    static double originY() { return MapEventScene::HEADER_HEIGHT - 12 - ScreenResolutionUtil::offsetY(); }

    // Null when the bundle is not there; callers test for it and go on without the clip.
    Ref<ExAnimClip> createClip(std::string_view name) const {
        return _anim->bundle() ? _anim->createExAnimClip(name) : nullptr;
    }

    Future<> playFanfare(std::string clipName, double y) {
        lockMapScene(_scene);
        // The walk through the exit hands the touches back when it ends.
        $o()->juggler()->delayCall(this, 0.1, [this] { _scene->setTouchable(false); });
        _sounds->enqueue({"sound/se_stageclear_in.mp3", "sound/se_stageclear_shine.mp3"});
        // Clip and sounds load side by side, and nothing is shown or played until both loads have
        // ended.
        co_await FutureUtil::settled(Futures::parallel(_anim->load(), _sounds->loadQueueAsync()));

        _onScene.fadeInBackdrop(0.5, 0.2);
        SoundUtil::playSe("se_stageclear_in", _sounds);
        SoundUtil::playSe("se_stageclear_shine", _sounds, 0.63);
        if (const Ref<ExAnimClip> clip = createClip(clipName)) co_await _onScene.show($(clip).y(y).get())->playOnce();
    }

    const WeakRef<MapEventScene> _scene;
    ModalFrame _onScene;

private:
    const Ref<AnimHelper> _anim;
    const Ref<OAssetManager> _sounds = make<OAssetManager>();
};

// The short show: the fanfare, then 1.4 seconds in which the clip stays in view before start()
// completes.
class ShowSpotClearTask : public Fanfare {
public:
    explicit ShowSpotClearTask(MapEventScene* scene) : Fanfare(scene, "effect/spot_clear.zip") {}

    Future<> start() override {
        co_await playFanfare("spot_clear", originY() - 50);
        co_await Futures::delayed(1.4);
    }
};

class ShowStageClearTask : public Fanfare {
public:
    ShowStageClearTask(StageClearResult result, MapEventScene* scene)
        : Fanfare(scene, "effect/stage_clear_batch.zip"), _result(std::move(result)) {}

    // Each step waits for the one before it, so the popups come after the OK. Without cleared
    // missions the show ends with Futures::later() and no mission panel is made.
    Future<> start() override {
        co_await playFanfare("stage_clear", originY() + (_scene->needShowingFooter ? 12 : 0) - 45);
        co_await Futures::delayed(0.3);
        co_await presentResult(make<StageClearWindow>(*_result.stageState, true, false), &_onScene);
        co_await make<ShowGetObjTask>($o()->topLayer(), _result.gotReward, "ステージクリアボーナス")->start();
        co_await (_result.clearedMissions.empty() ? Futures::later() : showMissionRewards());
    }

private:
    // Goes through the missions one by one, with a single panel that is refilled for each. With
    // two missions the panel stays after the first popup and fades after the second, while each
    // clip fades with its own round.
    Future<> showMissionRewards() {
        const double bottom = ScreenResolutionUtil::bottomY();
        _onScene.fadeInBackdrop(0.6, 0.2);
        const auto panel = $(make<MissionClearWinView>()).pos(5, bottom + 10).untouchable().get();
        $o()->juggler()->otween(panel, 0.3).y(bottom - 100).play();

        for (const Mission* mission : _result.clearedMissions) {
            const Future<> popup =
                make<ShowGetObjTask>($o()->topLayer(), mission->reward, "ミッションクリアボーナス")->start();
            const Ref<ExAnimClip> clip = createClip("mission_clear");
            // Not awaited: the clip plays beside the popup, and the round goes on when the popup
            // is closed.
            if (clip) playMissionClip(clip);
            // The panel has no parent until the first round. Adding it again in later rounds comes
            // after that round's popup and clip were started.
            ShowMissionTask::refreshMissionInfoView($o()->topLayer()->addChild(panel)->info1, mission);
            co_await popup;

            if (mission == _result.clearedMissions.back()) fadeAway(panel);
            if (clip) fadeAway(clip);
            // Longer than the 0.2 seconds of fadeAway, so the old clip is gone before the next
            // mission begins.
            co_await Futures::delayed(0.5);
        }
    }

    Future<> playMissionClip(Ref<ExAnimClip> clip) {
        $(clip).y(-54).alpha(0).untouchable().addTo($o()->topLayer());
        co_await ModalFrame::fadeTo(clip, 1, 0.3);
        clip->play();
        co_await Futures::delayed(1.2);
        clip->stop();
    }

    static Future<> fadeAway(Ref<DisplayObject> object) {
        co_await ModalFrame::fadeTo(object, 0, 0.2);
        object->removeFromParent();
    }

    const StageClearResult _result;
};

// Shows the result window without clip or sounds. Unlike Fanfare it has no step that hands the
// touches back to the map.
class ShowStageInterruptResultTask : public FutureTask<> {
public:
    ShowStageInterruptResultTask(InterruptStageResult result, MapEventScene* scene)
        : _result(std::move(result)), _scene(scene), _onScene(scene) {}

    Future<> start() override {
        lockMapScene(_scene);
        const auto window = make<StageClearWindow>(*_result.stageState, true, true);
        window->tfStageName->setText(_result.stageState->stage->name + "を途中で中断");
        // The coroutine works on a plain pointer to _onScene, so this task must live until it
        // ends; keep() is given the scene and the task for that time.
        return presentResult(window, &_onScene).keep(_scene, this);
    }

private:
    const InterruptStageResult _result;
    const WeakRef<MapEventScene> _scene;
    ModalFrame _onScene;
};

}  // namespace

// The task holds its own copy of the result, so the caller's may go away before the show is over.
Ref<ClearShow> createStageClearShow(const StageClearResult& result, MapEventScene* scene) {
    return make<ShowStageClearTask>(result, scene);
}

Ref<ClearShow> createSpotClearShow(MapEventScene* scene) {
    return make<ShowSpotClearTask>(scene);
}

Future<> showStageInterruptResult(const InterruptStageResult& result, MapEventScene* scene) {
    return make<ShowStageInterruptResultTask>(result, scene)->start();
}

}  // namespace game
