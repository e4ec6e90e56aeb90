/*
 * Carries out the commands for fades, filters, scrolling, music and map animations, mostly by
 * handing them to the part of the scene that does the work. Where a Future is returned, the script
 * can wait for the effect; commands with a wait setting pass through waitIf, and their effect is
 * started either way. The colour filter is also noted in the map's info. Screen scrolling goes
 * room by room or step by step, depending on scrollLock.
 */
#include "game/command/execute/Execute.h"
#include "game/display/Shaker.h"
#include "game/scenes/map/MapEventScene.h"
#include "orvel/sound/OSoundManager.h"

namespace game {
namespace {

/// Stops where the map has no further room.
Future<> scrollByRooms(MapEventScene& scene, cmd::ScreenScroll scroll) {
    // The scroll command is taken by value, so this coroutine does not depend on the caller's
    // command while it is suspended between rooms.
    EventController& events = *scene.eventController;
    const int fromDirection = scene.mapEvent->fromDirection;
    // Crossing one room takes as long as FIELD_SIZE single steps at the given speed.
    const double seconds = Room::FIELD_SIZE * MapController::stepSeconds(scroll.speed);
    // The current room is read again in every round, so each move sets out from wherever the last
    // one ended. With a distance of 3 and only one more room that way, one move is made and the
    // second round breaks off. A distance of 0 or less moves nothing.
    for (int i = 0; i < scroll.distance && events.curRoom; ++i) {
        const PointInt place =
            Direction::applyDirectionToPoint({events.curRoom->x, events.curRoom->y}, scroll.direction);
        const RoomPtr room = scene.mapEvent->getRoom(place.x, place.y);
        if (!room) break;
        co_await events.roomCenter(false, room, seconds, fromDirection);
    }
}

}  // namespace

Future<> execute(MapEventScene& scene, const cmd::FadeOut&) {
    return scene.filterContainer->fadeOut();
}

// A wipe is shown as the same fade that FadeOut uses, and WipeIn likewise matches FadeIn.
Future<> execute(MapEventScene& scene, const cmd::WipeOut&) {
    return scene.filterContainer->fadeOut();
}

Future<> execute(MapEventScene& scene, const cmd::FadeIn&) {
    return scene.filterContainer->fadeIn();
}

Future<> execute(MapEventScene& scene, const cmd::WipeIn&) {
    return scene.filterContainer->fadeIn();
}

Future<> execute(MapEventScene& scene, const cmd::ScreenFlash& command) {
    return waitIf(command.wait, scene.filterContainer->flash(command.color, command.count));
}

void execute(MapEventScene& scene, const cmd::ScreenShake& command) {
    Shaker::shakeOnce(&scene, command.time);
}

void execute(MapEventScene& scene, const cmd::FilterIn& command) {
    // The command counts alpha from 0 to 255 and the filter from 0 to 1, so 51 becomes 0.2. The
    // divisor must stay a floating-point number, as integer division would turn everything below
    // 255 into 0. The info keeps the undivided value.
    scene.filterContainer->showColorFilter(command.color, command.alpha / 255.0, command.time);
    MapEventInfo& info = scene.mapEvent->info;
    info.filterEnable = true;
    info.filterColor = command.color;
    info.filterAlpha = command.alpha;
}

void execute(MapEventScene& scene, const cmd::FilterOut& command) {
    scene.filterContainer->hideColorFilter(command.time);
    // Only the switch is cleared; colour and alpha stay in the info until the next FilterIn
    // overwrites them.
    scene.mapEvent->info.filterEnable = false;
}

Future<> execute(MapEventScene& scene, const cmd::ScreenScroll& command) {
    MapController& map = *scene.mapController;
    if (map.scrollLock) return waitIf(command.wait, scrollByRooms(scene, command));
    // One entry per step: a distance of 3 gives three times the same direction. A negative
    // distance is raised to 0 first, since as a vector's size it would become enormous.
    const std::vector steps(std::max(command.distance, 0), command.direction);
    return waitIf(command.wait, map.scrollScreen(steps, command.speed));
}

Future<> execute(MapEventScene& scene, const cmd::ScrollReturn&) {
    return scene.mapController->scrollReturn();
}

void execute(MapEventScene& scene, const cmd::ScrollModeRoom&) {
    MapController& map = *scene.mapController;
    map.scrollLock = false;
    map.setCenter(false, map.player()->posX, map.player()->posY);
}

void execute(MapEventScene& scene, const cmd::ScrollModeSmooth&) {
    scene.mapController->scrollLock = false;
}

void execute(MapEventScene& scene, const cmd::BgmPlay& command) {
    // When no sound is found under the name, the music that is playing goes on.
    if (Sound* music = scene.eventController->getSound(command.sound)) scene.playBgmBySound(command.sound, music);
}

void execute(MapEventScene& scene, const cmd::BgmStop&) {
    scene.stopBgm();
}

void execute(MapEventScene& scene, const cmd::BgmFadeOut&) {
    scene.fadeOutBgm();
}

void execute(MapEventScene& scene, const cmd::PlayMapBgm&) {
    scene.playMapBgm();
}

void execute(MapEventScene& scene, const cmd::SePlay& command) {
    if (Sound* effect = scene.eventController->getSound(command.sound)) OSoundManager::instance().playSe(effect);
}

Future<> execute(MapEventScene& scene, const cmd::Animation& command) {
    return scene.map->playAnimation(command);
}

void execute(MapEventScene& scene, const cmd::AnimationRemove& command) {
    scene.map->removeAnimation(command.id);
}

}  // namespace game
