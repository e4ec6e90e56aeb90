/*
 * Makes the player's gestures and watches the game after them. Taps and steps back go to the phone
 * and end in wait, which adds to the time without a change and calls keepWatch. That checks the
 * driver's health and looks for a dead end, and can take pictures or restart the game if the
 * switches ask for it. A restart ends in a thrown Interrupted, so a caller must give up its
 * pointers into the scene. The sets of places seen belong to the Hand and so outlast the restart.
 */
#include "drive/player/Hand.h"

#include <bit>

#include "game/model/flag/Progress.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/map/MapEventScene.h"
#include "platform/controls/Scroller.h"
#include "platform/host/UserInput.h"
#include "platform/host/headless/ScreenText.h"
#include "platform/text/VisibleTexts.h"

namespace drive {
namespace {

constexpr double SECONDS_OF_A_TAP = 0.1;
constexpr double STUCK_SECONDS = 120;

/// Where the map on the screen draws that tile, in the stage's units.
Rectangle tileOnScreen(PointInt tile) {
    const Map& map = *Sight::scene<MapEventScene>()->map;
    const Rectangle local = Map::getTileRect(tile.x, tile.y);
    const Point corner = map.mapContainer->localToGlobal({local.left(), local.top()});
    // Both corners are converted, so the size takes in the scale of the map: a tile 16 units wide
    // drawn at double scale comes out as 32.
    const Point size = map.mapContainer->localToGlobal({local.right(), local.bottom()}) - corner;
    return {corner.x, corner.y, size.x, size.y};
}

std::string mapOnScreen() {
    const auto* map = Sight::scene<MapEventScene>();
    // Empty outside a field map, so that callers can join it to a scene's name in either case.
    return map ? map->mapEvent->fileName : "";
}

const Scroller* listAround(const DisplayObject* object) {
    while (object && !dynamic_cast<const Scroller*>(object)) object = object->parent();
    // The search starts at the object itself and gives null when no list surrounds it.
    return dynamic_cast<const Scroller*>(object);
}

}  // namespace

void Hand::wait(double seconds) {
    _driver.phone().wait(seconds);
    // Added before the watch, which sets the sum back to 0 if the screen has changed.
    _secondsUnchanged += seconds;
    keepWatch();
}

void Hand::tap(Point point) {
    _driver.phone().tap(point);
    wait(SECONDS_OF_A_TAP);
}

void Hand::back() {
    _driver.phone().back();
    wait(SECONDS_OF_A_TAP);
}

bool Hand::tap(Ref<DisplayObject> object) {
    constexpr int MOST_TURNS_OF_THE_WHEEL = 80;
    if (!object) return false;
    // Turns the wheel until a point of the object can be touched, and gives up after 80 turns.
    for (int turns = 0; !Sight::openPoint(*object) && turns < MOST_TURNS_OF_THE_WHEEL; ++turns) {
        const Scroller* list = listAround(object);
        if (!list) break;
        // The list's own coordinates move with its content, so the scroll position is added to
        // find the middle of what is in view.
        const Point middle =
            list->localToGlobal({list->width() / 2, list->verticalScrollPosition() + list->height() / 2});
        const double below = object->globalBounds().center().y - middle.y;
        // An object this near the middle is not hidden by the scrolling, so more turns would not
        // help. In a list 400 high, one that lies 90 below the middle ends the loop, and one 150
        // below it turns the wheel.
        if (std::abs(below) < list->height() / 4) break;
        UserInput::wheel(middle, below > 0 ? 2 : -2);
        // The phone waits here and not the Hand, whose watch could restart the game while the
        // object is still held.
        _driver.phone().wait(0.5);
    }
    const std::optional<Point> point = Sight::openPoint(*object);
    object = nullptr;  // It must not outlive a restart.
    if (point) tap(*point);
    return point.has_value();
}

bool Hand::push(std::string_view label) {
    for (const Sight::Control& control : Sight::controls()) {
        if (!control.label.starts_with(label)) continue;
        // Only the first match is tapped. The list of controls was taken before the tap, so the
        // function returns without looking at it again.
        tap(control.point);
        return true;
    }
    return false;
}

bool Hand::tapTile(PointInt tile) {
    // A field map must be on the screen, as the scene is used without a test.
    const std::optional<Point> point = Sight::openPoint(*Sight::scene<MapEventScene>()->map, tileOnScreen(tile));
    if (point) tap(*point);
    return point.has_value();
}

std::string Hand::whatKeepsFrom(PointInt tile) const {
    const Rectangle area = tileOnScreen(tile);
    const platform::Stage& stage = platform::Stage::current();
    // The reasons are tried in order: off the stage, covered, and neither. All of them look only
    // at the middle of the tile.
    if (!Rectangle{0, 0, stage.stageWidth(), stage.stageHeight()}.contains(area.center())) return "out of sight";
    const std::string cover = ScreenText::coverOf(*Sight::scene<MapEventScene>()->map, area.center());
    return cover.empty() ? "nothing of the map takes the touch at its middle" : "covered by " + cover;
}

void Hand::keepWatch() {
    _driver.checkHealth();
    checkForDeadEnd();
    // What follows needs a scene; the two checks above also run without one.
    if (!Sight::scene()) return;
    if (films) film();
    if (restartsAtEveryChange) restartAtChanges();
    if (!restartsAtNewScenes) return;
    const int cleared = UserData::current().getMaxClearStageId();
    // The highest cleared stage is part of the key, so a scene and map seen before count as new
    // once another stage is cleared. A key already in the set means no restart.
    if (!_restartedAt.insert(fmt::format("{} {} {}", _driver.sceneName(), mapOnScreen(), cleared)).second) return;
    _driver.output() << fmt::format("  a restart in {} {}\n", _driver.sceneName(), mapOnScreen());
    _driver.restart();
    throw Interrupted();
}

void Hand::restartAtChanges() {
    const std::string place = fmt::format("{} {}", _driver.sceneName(), mapOnScreen());
    // The exchange stores the new place and gives the old one, so the rest runs only when the
    // scene or the map has changed.
    if (place == std::exchange(_place, place)) return;
    // What the story, the roster, the purse and the stage in play have come to: the same scene in another state is
    // another moment.
    const UserData& record = UserData::current();
    int flagsOn = 0;
    // Counts the single flags that are on: bytes of 3 and 4 give 2 + 1 = 3.
    for (const uint8_t byte : record.gflags.data()) flagsOn += std::popcount(byte);
    double experience = record.exp();
    for (const MemberPtr& member : record.getAllMembersAsVector()) experience += member->sumExp;
    // A cleared stage must have been kept. (A lesson that was under way starts again, with its gifts.)
    const int cleared = record.getMaxClearStageId();
    // The comparison is put off while the boot scene is shown, and the reset below makes it happen
    // once for each restart.
    if (_clearedBeforeRestart && _driver.sceneName() != "BootScene") {
        if (cleared < *_clearedBeforeRestart)
            throw Error(
                fmt::format("after the restart the last stage cleared is {}, not {}", cleared, *_clearedBeforeRestart));
        _clearedBeforeRestart.reset();
    }
    const StageState* run = Progress::stageState();
    // Joins the state into one key. Outside a stage the gold is -1, which tells that apart from a
    // stage with no gold yet.
    const std::string moment = fmt::format(
        "{} {} {} {} {} {} {} {} {} {}", place, cleared, flagsOn, record.getAllMembersAsVector().size(), experience,
        record.money(), record.crystal(), record.hasItemNum(), run ? run->gold : -1, run ? run->items.size() : 0);
    if (!_restartMoments.insert(moment).second) return;
    _driver.output() << fmt::format("  restart {} in {}\n", _restartMoments.size(), place);
    // Emptied so that the first place after the restart counts as a change, even if it is the same
    // one.
    _place.clear();
    // Noted before the restart, to be compared with the record that the game has afterwards.
    _clearedBeforeRestart = cleared;
    _driver.restart();
    throw Interrupted();
}

void Hand::checkForDeadEnd() {
    std::string screen = _driver.sceneName();
    for (const VisibleText& visible : findVisibleTexts(platform::Stage::current())) {
        // The stamina's clock runs on any screen.
        if (visible.text.find(':') == std::string::npos) screen += visible.text;
    }
    // The position counts as part of the screen, so walking past unchanged texts is no dead end.
    if (const auto* map = Sight::scene<MapEventScene>())
        screen += fmt::format("{} {}", map->mapController->player()->posX, map->mapController->player()->posY);
    // The clock starts again at any difference from the last look. At 0.1 seconds a tap, about
    // 1200 taps in a row without effect reach the limit.
    if (screen != std::exchange(_screen, screen)) _secondsUnchanged = 0;
    if (_secondsUnchanged > STUCK_SECONDS) throw Error("a dead end: nothing that the player tries changes the screen");
}

void Hand::film() {
    // A set, so neither the number nor the order of equal buttons makes a new kind of screen.
    std::set<std::string> buttons;
    for (const Sight::Control& control : Sight::controls()) buttons.insert(control.object->className());
    std::string kind = _driver.sceneName() + mapOnScreen();
    for (const std::string& button : buttons) kind += button;
    if (!_filmed.insert(kind).second) return;
    // Hand::wait would call keepWatch again from inside itself, so the phone is asked directly.
    _driver.phone().wait(0.6);  // For whatever is still coming in.
    // The number is the set's size after the insertion, so the first picture begins with 001.
    _driver.saveShot(fmt::format("{:03}-{}.png", _filmed.size(), _driver.sceneName()));
}

}  // namespace drive
