/*
 * Drops the party leader's figure through the screen while it turns, then lets the concrete scene
 * decide what follows. A subclass calls addFallingLeader() from initialize(), the scene's
 * activation starts fall(), and its end calls next(). One subclass then only signals that the fall
 * is over, while the other starts the first stage.
 */
#include "game/scenes/story/FallingScene.h"

#include <cmath>

#include "game/display/CharaImageHelper.h"
#include "game/model/job/Job.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/scenes/story/SkyClip.h"
#include "game/service/MasterService.h"

namespace game {

Scenes::Provider Scenes::falling(Completer<> landed) {
    // The completer is captured by value, so it outlives this call, and addOnce lets a scene
    // complete it no more than once.
    return make<SceneProvider>([landed] {
        const auto scene = make<FallingScene>();
        scene->sigComplete.addOnce([landed] { landed.complete(); });
        return Ref<Scene>(scene);
    });
}

Scenes::Provider Scenes::fallingToLand() {
    return SceneProvider::fromClass<FallingToLandScene>();
}

void SpinningFallScene::addFallingLeader() {
    const int imageIndex = UserData::current().partyMembers().at(0)->job->imageIndex;
    // The textures are stored by direction value, which is how setAngle() looks them up.
    for (int facing = 0; facing < std::ssize(_textures); ++facing)
        _textures[facing] = CharaImageHelper::createTexture(imageIndex, facing);

    _chara = $(CharaImageHelper::createCharacterImage(imageIndex)).scale(3).centerX().addTo(this);
    _chara->setY(-ScreenResolutionUtil::offsetY() - _chara->height());
    sigActive.addOnce(this, &SpinningFallScene::fall);
}

Future<> SpinningFallScene::fall() {
    constexpr double SECONDS = 1.5;
    constexpr double FIVE_TURNS = 1800;
    OJuggler* clock = $o()->juggler();
    // Both tweens last equally long, so the figure leaves the screen just as the fifth turn ends.
    co_await Futures::parallel(clock->otween(_chara, SECONDS).y(ScreenResolutionUtil::bottomY()).play(),
                               clock->otween(this, SECONDS)
                                   .animate(&SpinningFallScene::angle, &SpinningFallScene::setAngle, FIVE_TURNS)
                                   .play());
    next();
}

void SpinningFallScene::setAngle(double degrees) {
    // Adding 45 centres each facing on its quarter turn. 80 degrees gives 125 / 90, so index 1,
    // RIGHT; 330 gives 375 / 90, so index 4, which the remainder brings back to 0, UP.
    constexpr std::array<int, 4> FACINGS{Direction::UP, Direction::RIGHT, Direction::DOWN, Direction::LEFT};
    _angle = std::fmod(degrees, 360);
    const int facing = FACINGS.at(toInt32((_angle + 45) / 90) % FACINGS.size());
    // The texture is set only when the facing changes, not at each step of the tween.
    if (std::exchange(_direction, facing) != facing) _chara->setTexture(_textures[facing]);
}

void FallingScene::initialize() {
    addChild(ScreenResolutionUtil::createScreenSizeQuad(0x000000));
    addFallingLeader();
}

Future<> FallingToLandScene::load() {
    _anim = make<AnimHelper>("effect/goto_land.zip");
    // The sky is only the backdrop of the fall: without it the leader falls through the dark all the same, to the
    // first stage. The home room before has faded out, and has nothing left to do.
    return _anim->loadOrStandIn();
}

void FallingToLandScene::initialize() {
    // The order sets the depth: the leader falls between the back and the front clip.
    addSkyClip(*_anim, "goto_land_back", this);
    addFallingLeader();
    addSkyClip(*_anim, "goto_land_front", this);
}

void FallingToLandScene::finalize() {
    _anim->dispose();
}

void FallingToLandScene::next() {
    TransitionSceneUtil::transitMapEventSceneWhenStartingStage($master().getStageById(1));
}

}  // namespace game
