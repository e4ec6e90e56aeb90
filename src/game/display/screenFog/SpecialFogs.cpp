/*
 * Builds the fogs that replace or extend the plain ScreenFog setup, each by overriding build().
 * Two of them build the ordinary fog first and then wait for a one-time signal: one turns daylight
 * into fire light, the other drops rocks and shakes the scene. The shaking acts on the current
 * scene and not on the fog, so it has to be ended when the fog is disposed of.
 */
#include "game/display/screenFog/SpecialFogs.h"

#include "game/command/hooks/Generic.h"
#include "game/display/Kit.h"
#include "game/model/flag/Progress.h"
#include "game/model/stage/StageState.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"

namespace game {
namespace {

constexpr int LOCAL_FLAG_VILLAGE_BURNS = 5;
constexpr Pulse FIRE_PULSE{2.2, 1, 2};

constexpr std::string_view ROCK_FRAMES[] = {"rock_large0000",  "rock_middle10000",    "rock_middle20000",
                                            "rock_small10000", "rock_small20000",     "rock_small30000",
                                            "rock_small40000", "rock_too_small10000", "rock_too_small20000"};

constexpr DriftSettings FALLING_ROCKS{.maxImageNum = 24,
                                      .firstNum = 0,
                                      .spawnMinInterval = 0.15,
                                      .speedX = {0, 0},
                                      .speedY = {240, 360},
                                      .inTime = {100, 100},
                                      .showingTime = {40000, 40000},
                                      .outTime = {500, 500},
                                      .inParam = {.alpha = Range{255, 255}},
                                      .textureSmoothing = TextureSmoothing::NONE};

// Holds its own Ref to the overlay, because the work goes on after the caller has returned. The
// pulse is stopped first so that it does not compete with the fade.
Future<> fadeOutOverlay(Ref<DisplayObject> overlay) {
    Pulse::stop(overlay);
    co_await $o()->juggler()->otween(overlay, 1).alpha(0).play();
    overlay->removeFromParent();
}

}  // namespace

void StrongWindFog::build() {
    constexpr double RUN_UP = 150;
    // The area spans x from -150 to 0, so its right side lies on the left edge of the screen.
    startMist(_target, {-RUN_UP, _area.y, RUN_UP, _area.height});
}

void StageSelectFog::build() {
    const auto light = $(addImage("screen_light0000", BlendMode::SCREEN)).scale(3).alpha(0.65);
    const auto shade = $(addImage("screen_dark0000", BlendMode::MULTIPLY)).scale(3).rotation(180);
    light.pos(_area.x - 0.5, _area.y - 4 - GlobalHeader::HEIGHT);
    // Turned by 180 degrees, the image extends up and to the left of its position, hence the
    // bottom right corner.
    shade.pos(_area.right() + 0.5, _area.bottom() + GlobalTab::HEIGHT);
    startMist($(make<Sprite>()).y(_area.y).scale(2).addTo(_target), _area);
}

void StageSelectFog::followScroll(bool isPlayer, double seconds, Point distance) {
    using enum DriftImageSpawner::Restart;
    // From the second scripted scroll on, the one before is finished first. The first has none to
    // finish, and scrolls by the player neither count nor end one.
    if (!isPlayer && std::exchange(_hasScrolledByScript, true)) spawner()->finishSimpleScroll();
    spawner()->scrollImage(seconds, distance * -1, look.preSpawnCount.value(), isPlayer ? AFTER_SCROLL : NEVER);
}

void OpeningMeefaFog::build() {
    const StageState* state = Progress::stageState();
    // With the flag already set, the fire light is there from the start and neither the daylight
    // nor the signal is needed.
    if (state && state->lflags() && state->lflags()->get(LOCAL_FLAG_VILLAGE_BURNS))
        return FIRE_PULSE.runWhileOnStage(addFireLight(0.9));
    ScreenFog::build();
    Generic::sigFire().addOnce(this, [this] { catchFire(); });
}

Future<> OpeningMeefaFog::catchFire() {
    // The fades are not awaited, so they run alongside the new light. That light is created after
    // the loop, which keeps it from being faded with the rest.
    for (DisplayObject* daylight : _target->children()) fadeOutOverlay(daylight);
    const auto fireLight = addFireLight(0);
    co_await $o()->juggler()->otween(fireLight, 0.9).alpha(1).play();
    // Pulsing begins only once the light has reached full alpha.
    FIRE_PULSE.start(fireLight);
}

Ref<Image> OpeningMeefaFog::addFireLight(double alpha) {
    return addOverlay({"screen_fire_light0000", FogOverlay::BREATHING, BlendMode::ADD, alpha});
}

void MaouCastleFog5::build() {
    ScreenFog::build();
    Generic::sigFallPlate().addOnce(this, &MaouCastleFog5::onFallPlate);
}

void MaouCastleFog5::onFallPlate() {
    const Rectangle fall = Rectangle::fromEdges(_area.left() - 8, _area.top() - 50, _area.right() + 8, _area.bottom());
    const auto rocks = make<DriftImageSpawner>(_target, fall);
    // Rocks spawn in a band 20 high, while the area they fall through starts 50 above the screen
    // and reaches its bottom edge.
    rocks->spawnArea.height = 20;
    rocks->textures = frames(ROCK_FRAMES);
    rocks->settings = FALLING_ROCKS;
    startDrift(rocks);

    _shaker = make<Shaker>();
    $o()->addActor(_shaker, this);
    // The duration is practically endless; dispose() is what ends it.
    _shaker->shake($o()->container()->currentScene(), INT32_LARGEST);
}

void MaouCastleFog5::dispose() {
    ScreenFog::dispose();
    // Null unless the signal has fired.
    if (!_shaker) return;
    _shaker->finish();
    $o()->removeActor(_shaker);
}

}  // namespace game
