/*
 * Shows the choice between two floors: go on, or leave the stage for crystals or a video. The
 * choice is made in the window, and the way on is taken after everything has slid out. An optional
 * result carries the decision across: it is filled when the stage was suspended and empty when the
 * player goes on. The first case is reported through the scene's sigStageInterrupt, the second
 * becomes a warp to the next floor's start.
 */
#include "game/task/stage/Intermission.h"

#include "game/model/flag/Progress.h"
#include "game/model/stage/Stage.h"
#include "game/phone/AdMovieUtil.h"
#include "game/scenes/battle/result/ContinueWindow.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/service/UserDataService.h"
#include "game/task/ModalTask.h"
#include "game/task/stage/GameOverSteps.h"
#include "game/ui/widget/HasCrystalDisplay.h"
#include "game/view/stage/IntermissionStageWindow.h"

namespace game {

namespace {

class ShowIntermissionStageTask : public ModalTask<> {
public:
    ShowIntermissionStageTask(MapEventScene* scene, int direction)
        : ModalTask(scene), _scene(scene), _direction(direction) {}

private:
    static constexpr int SHOP_DISPLAY_RIGHT = 314;
    /// Between the screen's edges and the buttons at the bottom.
    static constexpr double MARGIN = 6;
    /// Where the window starts its slide, on every screen.
    static constexpr double WINDOW_START_Y = -320;

    Future<> run() override {
        const double bottom = ScreenResolutionUtil::bottomY();
        const Stage* stage = Progress::stageInPlay();
        // The floor is found by the file name of the map event now playing, so that event must
        // belong to the stage in play.
        const int floorIndex = stage->getFloorIndexByEvent(_scene->mapEvent->fileName);
        fadeInBackdrop(0.5);
        leaveBehind(backdrop());  // Every way on leaves the scene.

        const auto window =
            make<IntermissionStageWindow>(*stage, floorIndex, $userData().testSuspendStageByCrystal().consumeCrystal);
        dropIn(window, {.x = 15, .from = WINDOW_START_Y, .to = 60, .settles = true});
        // The price was shown in the window above; the suspension itself is tried here, on the
        // push.
        window->sigReturnLandByCrystal.add(this, [this] { closeIfSuspended($userData().suspendStageByCrystal()); });
        window->sigReturnLandByAdMovie.add(this, &ShowIntermissionStageTask::returnByVideo);
        // Closes without touching _suspension, and that is what marks the choice to go on.
        closeOn(window->sigNextFloor);

        const auto finds = $(make<WatchFindItemButton>()).onPush([] { showFoundItems($o()->topLayer()); }).get();
        riseIn(finds, {.x = MARGIN, .to = bottom - 30, .seconds = 0.4, .locked = true});
        // Across from the found items: the top right corner holds the companion's portrait.
        const auto crystals = createCrystalDisplay(finds->height());
        riseIn(crystals, {.x = 0, .to = bottom - 30, .seconds = 0.4});

        co_await answer();
        const Exit downwards{.to = BELOW_SCREEN, .seconds = 0.3};
        co_await Futures::parallel(dropOut(window, {.to = bottom, .seconds = 0.3}), dropOut(finds, downwards),
                                   dropOut(crystals, downwards));
        removeAllObject();
        // A suspension wins over the warp. Otherwise floor 2, for example, asks for the initial
        // data of index 3; if the stage has none, the task ends without a warp.
        if (_suspension) {
            co_await Futures::delayed(0.4);
            _scene->sigStageInterrupt.dispatch(*_suspension);
        } else if (const MapInitialData* next = stage->getMapInitialData(floorIndex + 1)) {
            _scene->warp({next->event, next->x, next->y, _direction, MapController::playerVisible()});
        }
    }

    // Builds the crystal count as a plate of the same height as the button for the finds, reaching
    // to MARGIN from the right edge of the viewport.
    Ref<PlatedCrystalDisplay> createCrystalDisplay(double height) const {
        const auto crystals = make<PlatedCrystalDisplay>(ScreenResolutionUtil::VIEWPORT_WIDTH - MARGIN, height);
        // Where the shop's own display stands, from which it comes.
        crystals->display->buttonOriginX = SHOP_DISPLAY_RIGHT;
        crystals->display->buttonOriginY = 8;
        // The display calls this later, so the lambda holds its own copy of the scene reference
        // and not a pointer to this task.
        crystals->display->createBgFunction = [scene = _scene] { return scene->createFullScreenBg(); };
        return crystals;
    }

    Future<> returnByVideo() {
        if (co_await AdMovieUtil::playIncentiveAd()) {
            // The choice stays open while the video runs. If it has been closed by another way in
            // the meantime, the stage must not be suspended as well.
            if (!isClosed()) closeIfSuspended($userData().suspendStageByAdMovie());
        } else {
            Toast::show("動画の視聴に失敗しました", 1.5);
        }
    }

    // Both ways of leaving end here. A failed try shows its status and leaves the window open for
    // another choice; a success is stored before close(), because run() reads it once the answer
    // arrives.
    void closeIfSuspended(const InterruptStageResult& result) {
        if (!result.isSuccess()) return Toast::show(result.status, 1.2);
        _suspension = result;
        close();
    }

    const WeakRef<MapEventScene> _scene;
    const int _direction;
    // Empty until a suspension has succeeded.
    std::optional<InterruptStageResult> _suspension;
};

}  // namespace

// The direction is passed on unchanged to the warp, so the player arrives on the next floor facing
// as the caller says.
Future<> showIntermission(MapEventScene* scene, int direction) {
    return make<ShowIntermissionStageTask>(scene, direction)->start();
}

}  // namespace game
