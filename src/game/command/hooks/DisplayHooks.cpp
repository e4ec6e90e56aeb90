/*
 * Offers display effects that scripts call by name, listed in one table of names and functions. A
 * name ending in a star belongs to a function that takes arguments, whose parts are separated by
 * underscores. Functions that return a Future can hold the script until the effect is over; the
 * others start it and return at once.
 */
#include "game/command/Flags.h"
#include "game/command/hooks/Generic.h"
#include "game/command/hooks/Hook.h"
#include "game/command/shows/BattleFlash.h"
#include "game/display/Kit.h"
#include "game/model/flag/FlagId.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/routing/MapMusic.h"
#include "game/ui/message/UiManager.h"
#include "game/ui/message/UiMessageSet.h"
#include "game/view/ui/Pieces.h"
#include "orvel/sound/OSoundManager.h"

namespace game {
namespace {

void showFaceInTheHeat(MapEventScene& scene) {
    const bool isCooled = Flags::isGlobalOn(FlagId::HAS_HIEPITA);
    scene.uiManager->showFace(isCooled ? FaceId::PIRUKE_HIEPITA : FaceId::PIRUKE_NORMAL);
}

void hideFaceAnime(MapEventScene& scene) {
    if (UiMessageSet* window = scene.uiManager->uiMessageSet()) window->hideAnime();
}

void refreshRoomCursor(MapEventScene& scene) {
    // Needs both the HUD and a current room; without either there is nothing to refresh.
    if (scene.ui && scene.eventController->curRoom) scene.ui->refresh(*scene.eventController->curRoom);
}

void addBottomQuad(MapEventScene& scene) {
    constexpr int HEIGHT = 28;
    // A black strip across the width whose lower edge lies exactly on the bottom of the screen.
    $quad(320, HEIGHT, 0x000000).y(ScreenResolutionUtil::bottomY() - HEIGHT).addTo(scene.emotionContainer);
}

void fadeOutLater(MapEventScene& scene, HookArguments arguments) {
    // Without a number nothing is scheduled. With one, the script runs on while the delay passes.
    if (const auto seconds = arguments.real())
        scene.juggler()->delayCall(&scene, *seconds, [&scene] { scene.filterContainer->fadeOut(); });
}

void fadeOutSlowly(MapEventScene& scene, HookArguments arguments) {
    // A missing number counts as 0 seconds. The fade's result is dropped, so the script does not
    // wait for it.
    scene.filterContainer->fadeOut(false, arguments.real().value_or(0));
}

/// id_seconds
void fadeOutAnimation(MapEventScene& scene, HookArguments arguments) {
    scene.map->removeAnimation(arguments.integer(0), true, arguments.real(1).value_or(0));
}

/// id_seconds_x_y_transition_wait
Future<> moveAnimation(MapEventScene& scene, HookArguments arguments) {
    // A clip that is not playing ends the hook before the transition's name is checked, so a wrong
    // name throws only when there is something to move.
    ExAnimClip* clip = scene.map->getPlaingAnnimation(arguments.integer(0));
    if (!clip) return {};
    const auto easing = easingNamed(arguments.part(4));
    if (!easing) throw FormatError("There is no transition named " + arguments.part(4));

    const auto number = [&](int index) { return arguments.real(index).value_or(0); };
    // Targets are given in tiles and scaled like the map. With a cell of 36, x 5 and y 2 lead to
    // 180 and 72.
    const int cell = toInt32(Map::TILE_SIZE * scene.map->mapContainer->scaleX());
    const auto arrival =
        scene.juggler()->otween(clip, number(1), *easing).pos(number(2) * cell, number(3) * cell).play();
    // The movement runs in either case; a last part of 1 only makes the script wait for it.
    return arguments.integer(5) == 1 ? arrival : Future<>();
}

Future<> fakeBattleStart(MapEventScene& scene) {
    // The cover stays up through the pause and is removed only after the map's music has been
    // started again.
    const Ref<Quad> cover = co_await flashIntoBattle(scene, scene.juggler());
    co_await scene.juggler()->delay(1.6);
    scene.playMapBgm();
    cover->removeFromParent(true);
}

void whiteOut(MapEventScene& scene) {
    // Starts fully transparent and turns opaque over 2 seconds. It takes no touches, so what lies
    // below can still be used.
    const auto white = $(ScreenResolutionUtil::createScreenSizeQuad(0xFFFFFF)).alpha(0).untouchable().addTo(&scene);
    scene.juggler()->otween(white, 2).alpha(1).play();
    OSoundManager::instance().pauseBgm(4);
}

void playFriendJingle(MapEventScene& scene) {
    constexpr double JINGLE_SECONDS = 4.8;
    OSoundManager::instance().playBgm(make<OSound>(scene.eventController->getSound("bgm_jingle_friend.mp3"), "jingle"));
    // The jingle has displaced the map's music, so the remembered name must not go on naming the
    // old track when playMapBgm runs later.
    MapMusic::currentBgmName().clear();
    // The delay belongs to the scene's juggler, so the script goes on while the jingle plays.
    scene.juggler()->delayCall(&scene, JINGLE_SECONDS, [&scene] { scene.playMapBgm(); });
}

}  // namespace

Hooks displayHooks() {
    // Built once and kept for the whole run, so handing it out again on later calls costs nothing.
    static const Hook HOOKS[] = {
        {"face_piruke_hiepita", showFaceInTheHeat},
        {"face_piruke_tehehe", [](MapEventScene& scene) { scene.uiManager->showFace(FaceId::PIRUKE_TEHEHE); }},
        {"hide_face_anime", hideFaceAnime},
        {"hide_header_and_footer", [](MapEventScene& scene) { scene.hideHeaderAndFooter(); }},
        {"show_header_and_footer", [](MapEventScene& scene) { scene.showHeaderAndFooter(); }},
        {"refresh_room_cursor", refreshRoomCursor},
        {"add_bottom_quad", addBottomQuad},
        {"delay_fadeout_*", fadeOutLater},
        {"no_wait_fadeout*", fadeOutSlowly},
        {"fadeout_anime*", fadeOutAnimation},
        {"move_anime_*", moveAnimation},
        {"showFakeBattleIn", fakeBattleStart},
        {"scree_white", whiteOut},
        {"play_friend_jingle", playFriendJingle},
        {"fall_plate", [] { Generic::sigFallPlate().dispatch(); }},
        {"opening_fire", [] { Generic::sigFire().dispatch(); }},
    };
    return HOOKS;
}

}  // namespace game
