/*
 * Moves and shows the player's party, treated as a single file with the player in front. Gathering
 * and taking stairs walk a shrinking span over that file: the members behind close up by one step,
 * then the front one drops out of the span and the next round begins. Meeting an event's character
 * splits one path between the two sides. The remaining commands mostly hand over to the map
 * controller or set one of its switches.
 */
#include "game/command/CommandUtil.h"
#include "game/command/execute/Execute.h"
#include "game/scenes/map/MapEventScene.h"
#include "orvel/core/Orvel.h"

namespace game {
namespace {

/// The player, then the followers.
std::vector<Ref<Character>> singleFileOf(const MapController& map) {
    // The result is a snapshot: a coroutine that keeps it does not notice followers who join or
    // leave during its waits.
    std::vector<Ref<Character>> file{map.player()};
    file.insert(file.end(), map.followers.begin(), map.followers.end());
    return file;
}

/// None for a character who stands there already.
Future<> stepTowards(MapController& map, Character* character, PointInt tile, int speed) {
    const int direction = MapController::getDirection(tile, character->tile());
    return direction == Direction::NONE ? Future<>() : Future<>(map.move(character, direction, speed));
}

/// Everybody behind the first steps to where the one ahead is standing now.
Future<> closeUp(MapController& map, std::span<const Ref<Character>> file) {
    constexpr int SHUFFLING_SPEED = -2;
    std::vector<Future<>> steps;
    // With members on tiles A, B and C, the second is sent to A while ahead becomes B, and the
    // third is then sent to B. Each tile is read before its owner's move starts, so nobody is sent
    // to a place the one ahead has yet to reach.
    PointInt ahead = file.front()->tile();
    for (const auto& character : file.subspan(1))
        steps.push_back(stepTowards(map, character, std::exchange(ahead, character->tile()), SHUFFLING_SPEED));
    return Futures::parallel(steps);
}

Future<> vanishOnStairs(MapEventScene& scene, Ref<Character> character) {
    character->animation = false;
    co_await scene.juggler()->otween(character, 0.2).alpha(0).play();
    // Hidden before the alpha returns to 1, or the figure would flash up again. Restoring the
    // alpha lets it be seen the next time it is made visible.
    character->setEventVisible(false);
    character->animation = true;
    character->setAlpha(1);
}

void lockPartyDirection(const MapController& map, bool locked) {
    for (const auto& character : singleFileOf(map)) character->fixed = locked;
}

/// After a warp the script runs on in the old scene, but means the party on the new map.
void showPartyOnCurrentMap(MapEventScene& scene, bool visible) {
    // When the current scene is not a map scene, the cast gives null and the passed scene is used.
    MapEventScene* current = as<MapEventScene>($o()->container()->currentScene());
    (current ? *current : scene).mapController->setPlayerVisible(visible);
}

}  // namespace

Future<> execute(MapEventScene& scene, const cmd::PlayerMove& command) {
    MapController& map = *scene.mapController;
    if (command.type == cmd::PlayerMove::TYPE_TO_POINT)
        return waitIf(command.wait, map.moveTo(command.point, command.speed));
    if (command.type != cmd::PlayerMove::TYPE_STEPS) return {};
    // A distance of 3 gives three equal directions; a negative one is raised to 0, since it would
    // otherwise turn into a huge size. The parentheses matter: braces would build a list of just
    // two elements.
    const std::vector steps(std::max(command.distance, 0), command.direction);
    return waitIf(command.wait, map.moves(map.player(), steps, command.speed));
}

void execute(MapEventScene& scene, const cmd::PlayerDirection& command) {
    for (Character* character : CommandUtil::getTarget(scene, command.target))
        character->setDirection(command.direction);
}

void execute(MapEventScene& scene, const cmd::PlayerDirectionLock&) {
    lockPartyDirection(*scene.mapController, true);
}

void execute(MapEventScene& scene, const cmd::PlayerDirectionUnlock&) {
    lockPartyDirection(*scene.mapController, false);
}

void execute(MapEventScene& scene, const cmd::PlayerVisible&) {
    showPartyOnCurrentMap(scene, true);
}

void execute(MapEventScene& scene, const cmd::PlayerInvisible&) {
    showPartyOnCurrentMap(scene, false);
}

void execute(MapEventScene& scene, const cmd::PlayerEmotion& command) {
    // Goes through the overload for event figures, so every target gets the emotion above its own
    // head.
    for (Character* character : CommandUtil::getTarget(scene, command.memberId))
        execute(scene, character, cmd::EventEmotion{.emotion = command.emotion});
}

Future<> execute(MapEventScene& scene, const cmd::GatherAll&) {
    const auto party = singleFileOf(*scene.mapController);
    // With player P and followers A and B in adjoining tiles, A first steps onto P's tile and B
    // onto A's old one; in the second round B follows onto P's tile. The span only borrows from
    // party, which therefore has to live as long as the coroutine.
    for (std::span file = party; file.size() >= 2; file = file.subspan(1)) co_await closeUp(*scene.mapController, file);
}

Future<> execute(MapEventScene& scene, const cmd::StairIn&) {
    const auto party = singleFileOf(*scene.mapController);
    // Fading and closing up run together, and the next round waits for both. The last member fades
    // alone, as nobody is left behind it.
    for (std::span file = party; !file.empty(); file = file.subspan(1))
        co_await Futures::parallel(vanishOnStairs(scene, file.front()), closeUp(*scene.mapController, file));
}

Future<> execute(MapEventScene& scene, Ref<Character> character, const cmd::ConflictMove& command) {
    MapController& map = *scene.mapController;
    const Ref<Character> player = map.player();
    const MapController::Path path = map.findPath(character->tile(), true, true);
    // An odd tile goes to the character: of 5 tiles it gets the first 3, and the player the last 2
    // in reverse order. An empty path leaves both ways empty, so the two merely turn to each
    // other.
    const auto middle = path.begin() + (std::ssize(path) + 1) / 2;
    MapController::Path itsWay(path.begin(), middle);
    // Its own tile would cost a round without a step and put it behind the player.
    std::erase(itsWay, character->tile());
    const MapController::Path playersWay(path.rbegin(), std::reverse_iterator(middle));

    // Runs as many rounds as the longer way needs; whoever has arrived stands still for the rest.
    for (std::size_t i = 0; i < std::max(playersWay.size(), itsWay.size()); ++i) {
        // The player sets out first: a step of the player's is skipped while anybody else is moving.
        std::vector<Future<>> steps;
        if (i < playersWay.size()) steps.push_back(stepTowards(map, player, playersWay[i], command.speed));
        if (i < itsWay.size()) steps.push_back(stepTowards(map, character, itsWay[i], command.speed));
        co_await Futures::parallel(steps);
    }
    player->look(character);
    character->look(player);
}

Future<> execute(MapEventScene& scene, const cmd::MovePoint& command) {
    return scene.mapController->moveTo({command.x, command.y});
}

void execute(MapEventScene& scene, const cmd::RecPos&) {
    scene.mapController->recPos();
}

Future<> execute(MapEventScene& scene, const cmd::ReturnPos&) {
    return scene.mapController->returnPos();
}

void execute(MapEventScene& scene, const cmd::AnywherePass&) {
    scene.mapController->anywherePass = !scene.mapController->anywherePass;
}

void execute(MapEventScene& scene, const cmd::StepStart&) {
    scene.mapController->animateObject = true;
}

void execute(MapEventScene& scene, const cmd::StepStop&) {
    scene.mapController->animateObject = false;
}

}  // namespace game
