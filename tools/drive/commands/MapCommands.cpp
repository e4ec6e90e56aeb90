/*
 * Lets a script act on the map scene that is current: wait for it, tap its tiles, events, arrows
 * and footer, warp, and check what it shows. The taps on tiles and events wait until the map is at
 * rest, look up the scene afresh, turn a tile into a global point and hand that to the phone. What
 * cannot be done is thrown as an Error that names the reason. The expect-tile, expect-music,
 * look-map and tap-caster commands read the state at once, so a script has to place its own wait
 * before them.
 */
#include "drive/Driver.h"
#include "drive/commands/CommandSets.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/map/hud/MapEventSceneUi.h"
#include "game/scenes/routing/MapMusic.h"
#include "game/scenes/world/StageSelectScene.h"
#include "game/ui/message/UiManager.h"
#include "game/ui/message/UiMessageSet.h"
#include "orvel/core/Orvel.h"

namespace drive {
namespace {

/// A walk pauses for a frame or two between its steps.
constexpr int FRAMES_TO_BE_AT_REST = 6;

// Null while the container changes scenes and when the current scene is no map, so conditions that
// are polled through a change have to allow for null.
MapEventScene* currentMap() {
    return $o() && !$o()->container()->isChanging() ? as<MapEventScene>($o()->container()->currentScene()) : nullptr;
}

// The reference holds only as long as the scene does: ask again after a wait instead of keeping it
// across one.
MapEventScene& requireMap() {
    if (!currentMap()) throw Error("no map is on the screen");
    return *currentMap();
}

// False when there is no map, which lets a wait poll this through a change of scene.
bool isPlayable() {
    const MapEventScene* scene = currentMap();
    return scene && scene->touchable() && scene->mapController->playable() && !scene->mapController->moving();
}

/// A condition that holds once the map has been playable for a few frames in a row.
auto atRest() {
    // The count lives in the closure, so each call of atRest() starts from zero. One unplayable
    // poll throws the count away: after three good polls and a bad one, six more good ones in a
    // row are needed.
    return [frames = 0]() mutable {
        frames = isPlayable() ? frames + 1 : 0;
        return frames >= FRAMES_TO_BE_AT_REST;
    };
}

// The arguments are ignored, so that other commands can pass on their own before they act.
void untilPlayable(Driver& driver, const Arguments&) {
    driver.until(atRest(), "a playable map");
}

bool showsMessage() {
    const UiMessageSet* window = currentMap() ? currentMap()->uiManager->uiMessageSet() : nullptr;
    return window && window->isOnStage() && window->visible();
}

// Each round waits for either a message or a map at rest, taps a message away and looks again.
void talkThrough(Driver& driver, const Arguments&) {
    constexpr int MOST_TAPS = 1000;
    constexpr Point CORNER{2, 2};
    for (int taps = 0; taps < MOST_TAPS; ++taps) {
        // A new atRest() for each round keeps the polls counted before the last tap from ending
        // the talk early.
        driver.until([rests = atRest()]() mutable { return rests() || showsMessage(); }, "a message or a playable map");
        // The wait has two ways to end; without a message it was the map coming to rest, and the
        // talk is over.
        if (!showsMessage()) return;
        driver.phone().tap(CORNER);
        driver.phone().wait(0.1);
    }
    // Reached when a message still showed before each of the 1000 taps, so a window that taps do
    // not close cannot hold the script forever.
    throw Error("the talk does not end; is there a choice to make?");
}

// Takes the first two arguments, so a command that uses it has to name X and Y first; hold-tile
// therefore reads its seconds at index 2.
PointInt tileOf(const Arguments& arguments) {
    return {arguments.integer(0), arguments.integer(1)};
}

// The centre of the tile goes from the map container's coordinates to global ones, and from there
// into those of the map's parent, where the viewport starts at (0, 0). A tile outside it throws,
// as nothing here scrolls the map.
Point screenPointOf(PointInt tile) {
    const Map& map = *requireMap().map;
    const Point point = map.mapContainer->localToGlobal(Map::getTileRect(tile.x, tile.y).center());
    const Rectangle window{0, 0, map.viewportWidth(), map.viewportHeight()};
    if (!window.contains(map.parent()->globalToLocal(point)))
        throw Error(fmt::format("the tile ({}, {}) is not in view", tile.x, tile.y));
    return point;
}

void tapTile(Driver& driver, const Arguments& arguments) {
    untilPlayable(driver, arguments);
    driver.phone().tap(screenPointOf(tileOf(arguments)));
}

void holdTile(Driver& driver, const Arguments& arguments) {
    untilPlayable(driver, arguments);
    driver.phone().hold(screenPointOf(tileOf(arguments)), arguments.seconds(2));
}

// The figure is looked up after the wait, so the tap goes to the tile where it stands then, not
// where the event began.
void tapEvent(Driver& driver, const Arguments& arguments) {
    untilPlayable(driver, arguments);
    const Character* figure = requireMap().eventController->getEventChara(arguments.integer(0));
    if (!figure) throw Error("the map shows no event " + arguments.text(0));
    driver.phone().tap(screenPointOf(figure->tile()));
}

MapEventSceneUi& requireHud() {
    auto* hud = as<MapEventSceneUi>(requireMap().ui);
    if (!hud) throw Error("this map has no arrows and no footer");
    return *hud;
}

// The button is tapped only while it can be used; otherwise the footer is taken to be open or on
// its way, and the wait at the end decides.
void openFooter(Driver& driver, const Arguments& arguments) {
    untilPlayable(driver, arguments);
    const MapEventSceneUi& hud = requireHud();
    const MapFooter& footer = *hud.MapFooter_;
    // A folded footer is shown with the rest of the HUD after a story, below the screen: the button tells.
    const SmallTextButton* button = hud.openMenuButton;
    if (button && button->visible() && button->touchable()) driver.phone().tap("メニュー");
    driver.until([&] { return footer.visible() && footer.touchable(); }, "the footer");
}

void tapCaster(Driver& driver, const Arguments& arguments) {
    // The script counts from 1 and the children from 0: "tap-caster 1" taps child 0.
    const DisplayObject* card = requireHud().MapFooter_->memberButtonContainer->getChildAt(arguments.integer(0) - 1);
    driver.phone().tap(card->globalBounds().center());
}

/// The room's arrow of that side, once the map is playable; null when the room shows none there.
const MapCuror* arrowOf(Driver& driver, const Arguments& arguments) {
    // The place in this list is the direction's number: "right" is at index 2 and picks arrow 2,
    // so the order has to match that of the arrows in both scenes.
    constexpr std::array<std::string_view, 4> SIDES{"left", "up", "right", "down"};
    const auto side = std::ranges::find(SIDES, arguments.text(0));
    // Checked before the wait, so a misspelt direction fails at once.
    if (side == SIDES.end()) throw Error("there is no direction " + arguments.text(0));
    untilPlayable(driver, arguments);
    const int direction = static_cast<int>(side - SIDES.begin());
    const auto* world = as<StageSelectScene>(&requireMap());
    return world ? world->sui->arrow(direction) : requireHud().buttons[direction].get();
}

// A missing arrow counts as closed, so expect-closed also passes where the room has none on that
// side.
bool isOpen(const MapCuror* arrow) {
    return arrow && arrow->visible() && arrow->touchable();
}

void tapArrow(Driver& driver, const Arguments& arguments) {
    const MapCuror* arrow = arrowOf(driver, arguments);
    if (!isOpen(arrow)) throw Error("that way is closed");
    driver.phone().tap(arrow->globalBounds().center());
}

void expectClosed(Driver& driver, const Arguments& arguments) {
    // Its fade to dim takes 0.3 s, and the touch goes at once.
    if (isOpen(arrowOf(driver, arguments))) throw Error("that way is open");
}

// Waits for the arrival alone; the commands that need a playable map wait for that themselves.
void warpTo(Driver& driver, const Arguments& arguments) {
    untilPlayable(driver, arguments);
    const auto arrival =
        requireMap().warp({.event = arguments.text(0), .x = arguments.integer(1), .y = arguments.integer(2)});
    driver.until([&] { return arrival.isCompleted(); }, arguments.text(0));
}

void expectMusic(Driver&, const Arguments& arguments) {
    if (MapMusic::currentBgmName() != arguments.text(0)) throw Error("the music is " + MapMusic::currentBgmName());
}

void expectTile(Driver&, const Arguments& arguments) {
    const PointInt tile = requireMap().mapController->player()->tile();
    if (tile != tileOf(arguments)) throw Error(fmt::format("the leader stands on ({}, {})", tile.x, tile.y));
}

// Polls on through changes of scene, while currentMap() is null, and is content once the file
// matches, playable or not.
void untilMap(Driver& driver, const Arguments& arguments) {
    const std::string& file = arguments.text(0);
    driver.until([&] { return currentMap() && currentMap()->mapEvent->fileName == file; }, file);
}

void lookAtMap(Driver& driver, const Arguments&) {
    const MapEventScene& scene = requireMap();
    const PointInt leader = scene.mapController->player()->tile();
    driver.output() << fmt::format("{}: the leader on ({}, {})\n", scene.mapEvent->fileName, leader.x, leader.y);
    // Only events that have a figure within the current room's tiles are printed.
    for (const EventPtr& event : scene.mapEvent->events) {
        const Character* figure = scene.eventController->getEventChara(event->id);
        if (figure && scene.eventController->curRoom->tiles().contains(figure->tile()))
            driver.output() << fmt::format("  event {} on ({}, {}), {}\n", event->id, figure->posX, figure->posY,
                                           event->boot);
    }
}

void allowDefect(Driver& driver, const Arguments& arguments) {
    driver.allowDefect(arguments.text(0));
}

}  // namespace

Commands mapCommands() {
    return {
        {"until-playable", untilPlayable},
        {"until-map FILE", untilMap},
        {"talk-through", talkThrough},
        {"tap-tile X Y", tapTile},
        {"hold-tile X Y SECONDS", holdTile},
        {"tap-event ID", tapEvent},
        {"expect-tile X Y", expectTile},
        {"look-map", lookAtMap},
        {"allow-defect TEXT", allowDefect},
        {"tap-arrow DIRECTION", tapArrow},
        {"warp FILE X Y", warpTo},
        {"open-footer", openFooter},
        {"tap-caster N", tapCaster},
        {"expect-music NAME", expectMusic},
        {"expect-closed DIRECTION", expectClosed},
    };
}

}  // namespace drive
