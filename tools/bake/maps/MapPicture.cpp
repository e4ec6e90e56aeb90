/*
 * Draws a compiled map as a picture for people to look at. The layout and the figures are drawn at
 * the game's tile size, cut to the drawn rooms and enlarged; the lettering is made as an SVG at
 * the final size and laid on top, so it stays sharp. Both halves use the same bounds, which makes
 * them match pixel for pixel.
 */
#include "bake/maps/MapPicture.h"

#include "bake/picture/PixelOps.h"
#include "bake/picture/Rasteriser.h"

#include <pugixml.hpp>

#include <sstream>

namespace bake {
namespace {

constexpr int MAP_PICTURE_ZOOM = 3;
// The side of a tile in the finished picture, in pixels.
constexpr int PICTURE_TILE = DRAWN_SIDE * MAP_PICTURE_ZOOM;

// From the first column and row that hold a drawn room to the last, in tiles. With B3 and C4
// drawn, `first` ends as (1, 2) and roomCount is (3, 4), which leaves two rooms by two.
game::TileRect drawnBounds(const MapGrid& grid) {
    PointInt first = grid.roomCount();
    for (const PointInt room : grid.rooms()) first = {std::min(first.x, room.x), std::min(first.y, room.y)};
    const PointInt from = grid.cornerOf(first);
    const PointInt to = grid.cornerOf(grid.roomCount());
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

Bitmap drawScene(const CompiledMap& map, const Catalogue& catalogue) {
    Bitmap scene = map.grid.layout().draw();
    const std::array figures = {catalogue.figureSheet(false).drawFigures(), catalogue.figureSheet(true).drawFigures()};
    for (const Landmark& landmark : map.landmarks) {
        if (!landmark.figure) continue;
        const auto [entry, isObject] = *landmark.figure;
        // The landmark points at an entry of the sheet, and its distance from the first entry is
        // the figure's index. This holds only if the map was compiled with this same catalogue.
        const Figure& figure = figures[isObject][entry - catalogue.figureSheet(isObject).entries().data()];
        scene.draw(figure.frame(game::Direction::DOWN, 0), landmark.tile.x * DRAWN_SIDE, landmark.tile.y * DRAWN_SIDE);
    }
    return scene;
}

/// Lettering in tile units.
Bitmap drawNotes(const CompiledMap& map, const game::TileRect& bounds) {
    pugi::xml_document notes;
    pugi::xml_node root = notes.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    // The view box begins at the corner of the bounds, so labels can use tiles of the whole map
    // without subtracting it.
    root.append_attribute("viewBox") = fmt::format("{} {} {} {}", bounds.x * PICTURE_TILE, bounds.y * PICTURE_TILE,
                                                   bounds.width * PICTURE_TILE, bounds.height * PICTURE_TILE)
                                           .c_str();
    root.append_attribute("style") =
        "font:bold 13px 'M PLUS 1';text-anchor:middle;stroke:#000;stroke-width:3;paint-order:stroke";
    // `down` is the part of the tile's height at which the text's baseline lies: 0.5 is the
    // middle, 0.95 almost the lower edge.
    const auto write = [&](const std::string& text, PointInt tile, double down, const char* colour) {
        pugi::xml_node label = root.append_child("text");
        label.append_attribute("x") = (tile.x + 0.5) * PICTURE_TILE;
        label.append_attribute("y") = (tile.y + down) * PICTURE_TILE;
        label.append_attribute("fill") = colour;
        label.text() = text.c_str();
    };

    // Indexed by the side, so the order must follow the numbers of the directions.
    constexpr std::array ARROWS = {"←", "↑", "→", "↓"};
    for (const PointInt room : map.grid.rooms()) write(MapGrid::nameOfRoom(room), map.grid.cornerOf(room), 0.5, "#8cf");
    for (const game::RoomPtr& room : map.event->rooms) {
        for (const int side : game::Direction::ALL) {
            if (const auto exit = room->getExit(side, game::Direction::NONE)) write(ARROWS[side], *exit, 0.5, "#fe4");
        }
    }
    for (const Landmark& landmark : map.landmarks) write(landmark.label, landmark.tile, 0.95, "#fff");
    // Set high in the tile, so that it does not cover a landmark's label at the bottom of the same
    // tile.
    write("start", map.start(), 0.3, "#8f8");

    std::ostringstream text;
    notes.print(text);
    return rasteriseSvg(text.str(), bounds.width * PICTURE_TILE, bounds.height * PICTURE_TILE, {map.path});
}

}  // namespace

Bitmap drawMapPicture(const CompiledMap& map, const Catalogue& catalogue) {
    const game::TileRect bounds = drawnBounds(map.grid);
    // The cut is made before zooming, hence DRAWN_SIDE and not PICTURE_TILE.
    const Bitmap scene = windowed(drawScene(map, catalogue), bounds.x * DRAWN_SIDE, bounds.y * DRAWN_SIDE,
                                  bounds.width * DRAWN_SIDE, bounds.height * DRAWN_SIDE);
    return laidOver(zoomed(scene, MAP_PICTURE_ZOOM), drawNotes(map, bounds));
}

}  // namespace bake
