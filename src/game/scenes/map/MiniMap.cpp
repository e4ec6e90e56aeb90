/*
 * Draws a small copy of the whole map, with the hero's face on it and black over rooms that are
 * unreachable or not yet seen, and shows it in a scrolling window. The layers are copied once when
 * the map is built; each opening of the window then renews the characters, the face and the
 * darkness, and starts the face blinking. What has been seen is read from the user record, so it
 * must be marked before the window opens.
 */
#include "game/scenes/map/MiniMap.h"

#include "game/assets/Atlases.h"
#include "game/model/DebugConfig.h"
#include "game/model/record/UserData.h"
#include "game/tmx/TmxMap.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/Grid.h"

namespace game {
namespace {

constexpr double MINI_MAP_WINDOW_SIZE = 300;
/// The soft edge of a room's darkness reaches this far into its neighbours.
constexpr double DARKNESS_OVERLAP = 7.5;

Ref<DisplayObject> shrunkCopyOf(Layer& layer) {
    const Ref<DisplayObject> copy = layer.createFullMap();
    if (copy) copy->setScale(MiniMap::ROOM_SCALE);
    return copy;
}

}  // namespace

MiniMap::MiniMap(MapEventPtr mapEvent, MapController* mapController)
    : heroFace(make<Image>(Atlas_map::hero_face())),
      _mapEvent(std::move(mapEvent)),
      _mapController(mapController),
      _columns(mapController->map()->tmxMap()->width / Room::FIELD_SIZE),
      _rows(mapController->map()->tmxMap()->height / Room::FIELD_SIZE) {
    // Children are drawn in the order they are added: layers, grid, face, then the two covers. The
    // face thus lies under the darkness, and shows because the hero's own room is marked as seen.
    copyLayers();
    addChild(make<Grid>(_rows, _columns, ROOM_SIZE, ROOM_SIZE, 0xFFFFFF));
    addChild(heroFace);
    $(_solid).untouchable().addTo(this);
    $(_darkness).untouchable().addTo(this);
    placeHero();
    coverRooms();
    // Five columns and four rows give 300 by 240. The clip cuts off the dark edges that reach
    // beyond the outer rooms.
    setClipRect(Rectangle(0, 0, _columns, _rows).scaled(ROOM_SIZE));

    // In development a tap on the face toggles the darkness, which is untouchable and so lets the
    // tap through.
    if (!DebugConfig::current().development) return;
    heroFace->signals().touch.add(this, [this](const TouchEvent& event) {
        if (event.touch.isTap()) _darkness->setVisible(!_darkness->visible());
    });
}

void MiniMap::copyLayers() {
    for (const auto& child : _mapController->map()->mapContainer->children()) {
        auto* layer = as<Layer>(child);
        const Ref<DisplayObject> copy = layer ? shrunkCopyOf(*layer) : nullptr;
        if (!copy) continue;
        addChild(copy);
        // Only the layers that hold characters are remembered for refresh; the other copies stay
        // as they were first drawn.
        if (auto* objects = as<ObjectLayer>(child)) _figures.push_back({objects, copy});
    }
}

void MiniMap::refresh() {
    for (auto& [layer, copy] : _figures) {
        // The new copy goes back to the same index, or it would end up above the grid and the
        // darkness.
        const int index = getChildIndex(copy);
        removeChild(copy);
        copy = addChildAt(shrunkCopyOf(*layer.get()), index);
    }
    placeHero();
    coverRooms();
}

void MiniMap::placeHero() {
    const Character* leader = _mapController->player();
    const Rectangle tile = Map::getTileRect(leader->posX, leader->posY).scaled(ROOM_SCALE);
    heroFace->setPosition(tile.x - 2, tile.y - 1);
}

void MiniMap::coverRooms() {
    const MiniMapStatus& status = UserData::current().getMiniMapStatus(_mapEvent->fileName);
    _solid->reset();
    _darkness->reset();
    // Also undoes a tap on the face that has hidden the darkness.
    _darkness->setVisible(true);
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            // Column 2 of row 1 starts at (120, 60). Its dark image goes to (112.5, 52.5), so that
            // the soft edge lies over the neighbours.
            const Point corner = Point(column, row) * ROOM_SIZE;
            if (_mapEvent->getReachType(column, row) == MapEvent::UNREACHABLE)
                $quad(ROOM_SIZE, ROOM_SIZE, 0x000000).point(corner).addToBatch(_solid);
            else if (!status.isVisible(column, row))
                $t(Atlas_map::dark()).point(corner - Point{DARKNESS_OVERLAP, DARKNESS_OVERLAP}).addToBatch(_darkness);
        }
    }
}

void MiniMap::blinkHero(OJuggler* clock) {
    stopBlinkHero();
    heroFace->setVisible(true);
    // The face stays for 0.6 seconds, then changes every 0.4. _blink is handed on to the repeating
    // call, so that stopBlinkHero cancels whichever of the two is running.
    _blink = clock->delayCall(this, 0.6, [this, clock] {
        heroFace->setVisible(false);
        _blink = clock->repeatCall(this, 0.4, [this] { heroFace->setVisible(!heroFace->visible()); });
    });
}

void MiniMap::stopBlinkHero() {
    if (_blink) _blink->cancel();
}

MiniMapWindow::MiniMapWindow(MapEventPtr mapEvent, MapController* mapController)
    : miniMap(addChild(make<MiniMap>(std::move(mapEvent), mapController))) {
    const Rectangle area = ScreenResolutionUtil::drawableArea();
    const Rectangle whole = *miniMap->clipRect();
    // A map four rooms wide gets a window of 240; one of eight rooms, 480 wide, gets 300 and
    // scrolls.
    setSize(std::min(whole.width, MINI_MAP_WINDOW_SIZE), std::min(whole.height, MINI_MAP_WINDOW_SIZE));
    $(this).adjustPos(area.x, area.y, area.width, area.height).visible(false);
}

void MiniMapWindow::show(OJuggler* clock) {
    // A window already open is only scrolled back to the hero, without a redraw or a new start of
    // the blinking.
    if (!visible()) {
        setVisible(true);
        miniMap->refresh();
        miniMap->blinkHero(clock);
    }
    const Point hero = miniMap->heroFace->bounds().center();
    // A face centred at x 400 gives 250, which puts it 150 from the left edge, the middle of a
    // full-sized window.
    setHorizontalScrollPosition(hero.x - MINI_MAP_WINDOW_SIZE / 2);
    setVerticalScrollPosition(hero.y - MINI_MAP_WINDOW_SIZE / 2);
}

void MiniMapWindow::hide() {
    setVisible(false);
    // The blinking runs on the clock given to show, and would go on behind a hidden window.
    miniMap->stopBlinkHero();
}

}  // namespace game
