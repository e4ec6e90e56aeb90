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
    static constexpr int BUTTON_ORIGIN_X = 314;
    /// Where the window starts its slide, on every screen.
    static constexpr double WINDOW_START_Y = -320;

    Future<> run() override {
        const double top = -ScreenResolutionUtil::offsetY();
        const double bottom = ScreenResolutionUtil::bottomY();
        const Stage* stage = Progress::stageInPlay();
        const int floorIndex = stage->getFloorIndexByEvent(_scene->mapEvent->fileName);
        fadeInBackdrop(0.5);
        leaveBehind(backdrop());  // Every way on leaves the scene.

        const auto window =
            make<IntermissionStageWindow>(*stage, floorIndex, $userData().testSuspendStageByCrystal().consumeCrystal);
        dropIn(window, {.x = 15, .from = WINDOW_START_Y, .to = 60});
        window->sigReturnLandByCrystal.add(this, [this] { closeIfSuspended($userData().suspendStageByCrystal()); });
        window->sigReturnLandByAdMovie.add(this, &ShowIntermissionStageTask::returnByVideo);
        closeOn(window->sigNextFloor);

        const auto crystals = createCrystalDisplay();
        dropIn(crystals, {.x = crystals->x(), .from = top - 45, .to = top + 8, .seconds = 0.4});
        const auto finds = $(make<WatchFindItemButton>()).onPush([] { showFoundItems($o()->topLayer()); }).get();
        riseIn(finds, {.x = 6, .to = bottom - 30, .seconds = 0.4, .locked = true});

        co_await answer();
        co_await Futures::parallel(dropOut(window, {.to = bottom, .seconds = 0.3}),
                                   dropOut(finds, {.to = BELOW_SCREEN, .seconds = 0.3}),
                                   liftOut(crystals, {.to = top - 45, .seconds = 0.3}));
        removeAllObject();
        if (_suspension) {
            co_await Futures::delayed(0.4);
            _scene->sigStageInterrupt.dispatch(*_suspension);
        } else if (const MapInitialData* next = stage->getMapInitialData(floorIndex + 1)) {
            _scene->warp({next->event, next->x, next->y, _direction, MapController::playerVisible()});
        }
    }

    Ref<HasCrystalDisplay> createCrystalDisplay() const {
        const auto display = make<HasCrystalDisplay>();
        display->alignRight(BUTTON_ORIGIN_X);
        display->buttonOriginX = BUTTON_ORIGIN_X;
        display->buttonOriginY = 8;
        display->createBgFunction = [scene = _scene] { return scene->createFullScreenBg(); };
        return display;
    }

    Future<> returnByVideo() {
        if (co_await AdMovieUtil::playIncentiveAd()) {
            if (!isClosed()) closeIfSuspended($userData().suspendStageByAdMovie());
        } else {
            Toast::show("動画の視聴に失敗しました", 1.5);
        }
    }

    void closeIfSuspended(const InterruptStageResult& result) {
        if (!result.isSuccess()) return Toast::show(result.status, 1.2);
        _suspension = result;
        close();
    }

    const WeakRef<MapEventScene> _scene;
    const int _direction;
    std::optional<InterruptStageResult> _suspension;
};

}  // namespace

Future<> showIntermission(MapEventScene* scene, int direction) {
    return make<ShowIntermissionStageTask>(scene, direction)->start();
}

}  // namespace game
