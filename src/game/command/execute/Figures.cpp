/*
 * Moves, turns, shows and animates the characters of events. Slides can be grouped: a move marked
 * syncWait is only queued in the scene, and the next move that waits starts the whole queue
 * together with its own. Other commands act on the character at once or start a tween, on either
 * the scene's juggler or the global one, and some hand its future back so that the script can
 * wait.
 */
#include "game/command/execute/Execute.h"
#include "game/display/Shaker.h"
#include "game/scenes/map/MapEventScene.h"
#include "orvel/core/Orvel.h"
#include "orvel/util/MathUtil.h"

namespace game {
namespace {

Future<> slideFigure(MapEventScene& scene, const cmd::EventMove& move, const ScriptStep& step) {
    Character* character = characterOf(scene, move.id, step);
    // A figure that cannot be found yields an empty future, so it does not hold up the others in a
    // parallel group.
    if (!character) return {};
    return scene.mapController->simpleMoves(character, move.direction, move.distance, move.speed);
}

Future<> quiver(Character& character) {
    OJuggler* clock = $o()->juggler();
    // Measured once, so the later targets do not depend on where a tween ended: from x 100, left
    // is 99 and the targets are 99, 101 and 103.
    const double left = character.x() - 1;
    co_await clock->otween(&character, 0.2).delay(0.4).x(left).play();
    co_await clock->otween(&character, 0.2).x(left + 2).pingPong(1).play();
    co_await clock->otween(&character, 0.3).x(left + 4).pingPong(1).play();
}

}  // namespace

Future<> execute(MapEventScene& scene, const cmd::EventMove& command, ScriptStep step) {
    // Nothing moves yet, and the script goes straight on to its next command.
    if (command.syncWait) {
        scene.syncMoves.push_back(command);
        return {};
    }
    std::vector<Future<>> moves;
    // Without wait the queue stays untouched and this move starts alone. With two queued moves and
    // then one that waits, three slides run in parallel and the script resumes after the longest.
    if (command.wait) {
        // The exchange empties the queue, so no move is started twice. The queued moves are
        // resolved with the present step, which matters for ids below 0.
        for (const auto& pending : std::exchange(scene.syncMoves, {}))
            moves.push_back(slideFigure(scene, pending, step));
    }
    moves.push_back(slideFigure(scene, command, step));
    return waitIf(command.wait, Futures::parallel(moves));
}

void execute(MapEventScene&, Character* character, const cmd::EventDirection& command) {
    // The command counts directions in twos: 6 becomes 3.
    character->setDirection(command.direction / 2);
    character->storeEventPosition();
}

void execute(MapEventScene&, Character* character, const cmd::EventDirectionLock&) {
    character->fixed = true;
}

void execute(MapEventScene&, Character* character, const cmd::EventDirectionUnlock&) {
    character->fixed = false;
}

void execute(MapEventScene& scene, Character* character, const cmd::EventLook&) {
    character->look(scene.mapController->player());
}

void execute(MapEventScene&, Character* character, const cmd::EventVisible&) {
    character->setEventVisible(true);
}

void execute(MapEventScene&, Character* character, const cmd::EventInvisible&) {
    character->setEventVisible(false);
}

void execute(MapEventScene& scene, Character* character, const cmd::EventGhostShow& command) {
    const SheetCell cell = SheetCell::ofImage(nullptr, command.imageId);
    // A '2' anywhere in the text selects the next column of the same row, so column 3 becomes 4.
    const bool isSecondFrame = command.direction.find('2') != std::string::npos;
    character->startBehindGhost(scene.juggler(), cell.column + (isSecondFrame ? 1 : 0), cell.row);
}

void execute(MapEventScene&, Character* character, const cmd::EventGhostHide&) {
    character->stopBehindGhost();
}

Future<> execute(MapEventScene&, Character* character, const cmd::GhostAnimation& command) {
    OJuggler* clock = $o()->juggler();
    // Has to come before the new tweens are made, since it would remove those as well. It also
    // stops earlier tweens from pulling at the same position and alpha.
    clock->removeTweens(character);
    OTween& rise = clock->otween(character, 1.4, Easing::EASE_IN).y(character->y() - 18).alpha(0);
    rise.onComplete(character, [character] { character->setEventVisible(false); });
    // The future is dropped, so the sideways quiver runs beside the rise and a waiting script
    // waits only for the rise.
    quiver(*character);
    return waitIf(command.wait, rise.play());
}

void execute(MapEventScene& scene, Character* character, const cmd::EventEmotion& command) {
    const Point overHead = scene.mapController->calcEmotionGlobalPoint(character);
    scene.emotionContainer->addEmotion(command.emotion, overHead.x, overHead.y);
}

void execute(MapEventScene& scene, const cmd::DelEmotion&) {
    scene.emotionContainer->removeAllEmotion();
}

void execute(MapEventScene& scene, Character* character, const cmd::EventBlink& command) {
    constexpr double INTERVAL = 0.1;
    // Lifts a value that lies just below a whole number: 2.9999999 counts as 3 instead of 2.
    constexpr double ROUNDING = 1e-6;
    const int toggles = toInt32(command.time / INTERVAL);
    // A time shorter than one interval gives no toggles, so no tween is created.
    if (toggles <= 0) return;
    // The visibility is captured before the first change. With time 0.5 there are 5 toggles: steps
    // 1 and 3 show the opposite state, 2 and 4 the original one. Step 5 is odd but restores the
    // original through the test for the last toggle, so a character never ends up in the wrong
    // state.
    const auto blink = [character, toggles, wasVisible = character->eventVisible()](double elapsed) {
        const int toggled = toInt32(elapsed + ROUNDING);
        character->setEventVisible(toggled == toggles || toggled % 2 == 0 ? wasVisible : !wasVisible);
    };
    scene.juggler()->otween(character, toggles * INTERVAL).animate(0, toggles, blink).play();
}

Future<> execute(MapEventScene&, Character* character, const cmd::EventVibration& command) {
    return Shaker::shakeOnce(character, command.time, toInt32(command.strength));
}

void execute(MapEventScene&, Character* character, const cmd::EventStep& command) {
    // A step of 1 turns the animation on; any other value turns it off.
    character->animation = command.step == 1;
}

Future<> execute(MapEventScene& scene, Character* character, const cmd::EventRotate& command) {
    constexpr std::array DEGREES{180, -90, 90};
    // Index 0 gives 180 degrees, 1 gives -90 and 2 gives 90. An index outside the table, such as
    // 3, gives 0, so the array is never read out of bounds.
    const int degrees = command.rotate >= 0 && command.rotate < std::ssize(DEGREES) ? DEGREES[command.rotate] : 0;
    return scene.juggler()->otween(character, 0.2).rotation(MathUtil::degreeToRadian(degrees)).play();
}

Future<> execute(MapEventScene& scene, Character* character, const cmd::EventJump& command) {
    // The height is relative to the present position: from y 100 the target is 88. play runs while
    // the arguments are evaluated, so the jump starts whether or not the script waits.
    return waitIf(command.wait, scene.juggler()->otween(character, 0.07).y(character->y() - 12).pingPong(1).play());
}

void execute(MapEventScene& scene, Character* character, const cmd::EventChangeImage& command) {
    scene.eventController->changeCharacter(character, command.imageId, command.direction);
}

void execute(MapEventScene& scene, const cmd::EventErase&, ScriptStep step) {
    if (step.event) scene.eventController->eraseEvent(step.event);
}

}  // namespace game
