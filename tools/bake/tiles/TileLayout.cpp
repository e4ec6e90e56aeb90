/*
 * Turns rows of letters into layered tile ids for each cell, and draws them as one picture.
 * Reading the rows settles what is written in a cell and which ground or cover it brings; two
 * passes then fill in missing ground and run patches on. Tiles are chosen after that, because
 * edges, faces and props depend on neighbouring cells. Each choice is a TileKey, for which put
 * asks the TileSet for an id.
 */
#include "bake/tiles/TileLayout.h"

#include <algorithm>
#include <deque>

namespace bake {
namespace {

/// Scatters variants without a visible pattern, the same way at every bake. The first gets over half of the cells.
int variantAt(int x, int y, std::size_t count) {
    // Unsigned products wrap around instead of overflowing. With three variants, pick runs from 0
    // to 5: 1 and 2 stand for themselves, while 0, 3, 4 and 5 give the first. The count is a
    // divisor and must not be zero.
    std::uint32_t mixed = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    mixed = (mixed ^ mixed >> 15) * 0xC2B2AE3Du;
    const std::size_t pick = (mixed >> 16) % (2 * count);
    return pick < count ? static_cast<int>(pick) : 0;
}

}  // namespace

TileLayout::TileLayout(const TileSet& tileSet, std::span<const SourceLine> rows)
    : _tileSet(tileSet),
      _width(rows.empty() ? 0 : static_cast<int>(rows.front().text.size())),
      _height(static_cast<int>(rows.size())) {
    for (const SourceLine& row : rows) {
        readRow(row);
    }
    spreadGround();
    runPatchesUnderProps();

    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Cell& cell = _cells[indexOf(x, y)];
            put(0, x, y, {cell.ground->letter, TileKey::BODY, variantAt(x, y, cell.ground->drawings.size())});
            // A prop that opens a way has its surroundings drawn into its own tile. The ground is
            // put first because layCover may replace it on layer 0.
            if (cell.cover && !_tileSet.opensAWay(*cell.written)) layCover(x, y);
            if (cell.written->kind == Terrain::Kind::PROP) layProp(x, y);
            if (cell.written->kind == Terrain::Kind::ROUTE) layRoute(x, y);
        }
    }
}

void TileLayout::readRow(const SourceLine& row) {
    if (std::ssize(row.text) != _width) {
        throw ContentError(row.place, "the row has {} cells instead of {}", row.text.size(), _width);
    }
    for (const char letter : row.text) {
        Cell cell{.written = &_tileSet.legend().get(letter, row.place)};
        // A thing with `in` brings the floor it stands in: a doorway in a wall has the wall as its
        // cover, so the wall does not end there.
        const Terrain* floor = cell.written->in ? _tileSet.legend().find(*cell.written->in) : cell.written;
        if (floor->kind == Terrain::Kind::GROUND) {
            cell.ground = floor;
        } else if (floor->kind == Terrain::Kind::PATCH || floor->kind == Terrain::Kind::WALL) {
            cell.cover = floor;
        }
        _cells.push_back(cell);
    }
}

/// Every cell gets the nearest ground that can be walked on.
void TileLayout::spreadGround() {
    // A breadth-first search from all walkable ground at once. Neighbours off the map are clamped
    // to a cell that already has ground, so they are never queued.
    std::deque<std::pair<int, int>> frontier;
    for (int index = 0; index < std::ssize(_cells); ++index) {
        if (const Terrain* ground = _cells[index].ground; ground && !ground->blocks) {
            frontier.emplace_back(index % _width, index / _width);
        }
    }
    for (; !frontier.empty(); frontier.pop_front()) {
        const auto [x, y] = frontier.front();
        for (const auto& [nextX, nextY] : {std::pair(x - 1, y), {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            if (Cell& next = _cells[indexOf(nextX, nextY)]; !next.ground) {
                next.ground = _cells[indexOf(x, y)].ground;
                frontier.emplace_back(nextX, nextY);
            }
        }
    }
    // Blocking ground neither starts the search nor lets it through. A pocket closed in by it,
    // without walkable ground inside, is still unset here and takes the legend's first terrain.
    for (Cell& cell : _cells) {
        if (!cell.ground) cell.ground = &_tileSet.legend().terrains.front();
    }
}

/// A path or a carpet goes on under whatever stands between two cells of it.
void TileLayout::runPatchesUnderProps() {
    const auto isLoose = [this](int x, int y) { return terrainAt(x, y).standsOnAFloor() && !terrainAt(x, y).in; };
    const auto patchTowards = [&](int x, int y, int dx, int dy) -> const Terrain* {
        // Walking over loose props lets several in a row share a patch: in "=AA=", where = is the
        // patch, both A find it on either side.
        while (contains(x, y) && isLoose(x, y)) {
            x += dx;
            y += dy;
        }
        const Terrain* cover = coverAt(x, y);
        return cover && cover->runsUnderProps() ? cover : nullptr;
    };
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            for (const auto& [dx, dy] : {std::pair(1, 0), {0, 1}}) {
                const Terrain* patch = isLoose(x, y) ? patchTowards(x, y, dx, dy) : nullptr;
                if (patch && patch == patchTowards(x, y, -dx, -dy)) {
                    _cells[indexOf(x, y)].cover = patch;
                }
            }
        }
    }
}

// On the bottom row y + 1 is clamped to the cell itself, so a wall there goes on beyond the map
// and shows no face.
bool TileLayout::isFace(int x, int y) const {
    const Terrain* cover = coverAt(x, y);
    return cover && cover->kind == Terrain::Kind::WALL && coverAt(x, y + 1) != cover;
}

void TileLayout::layCover(int x, int y) {
    const Terrain& cover = *coverAt(x, y);
    if (isFace(x, y)) {
        const int ends =
            (coverAt(x - 1, y) != &cover ? FACE_ENDS_LEFT : 0) | (coverAt(x + 1, y) != &cover ? FACE_ENDS_RIGHT : 0);
        const bool isEmpty = &terrainAt(x, y) == &cover;
        put(cover.layer, x, y, {cover.letter, TileKey::FACE, isEmpty ? variantAt(x, y, cover.faces.size()) : 0, ends});
        return;
    }
    // A face does not count as the same cover here, so the top of a wall gets an edge above its
    // own face.
    const TileShape shape([&](int dx, int dy) {
        const Terrain& next = terrainAt(x + dx, y + dy);
        const bool isJoined = cover.joins.find(next.letter) != std::string::npos ||
                              (next.in && cover.joins.find(*next.in) != std::string::npos);
        return isJoined || (coverAt(x + dx, y + dy) == &cover && !isFace(x + dx, y + dy));
    });
    const TileKey body{cover.letter, TileKey::BODY, variantAt(x, y, cover.drawings.size())};
    if (cover.on) {
        // The game knows water and harmful floors by a few ids, fewer than there are edges: the body lies under them
        // all.
        put(0, x, y, body);
    }
    put(cover.layer, x, y, shape.isEnclosed() ? body : TileKey{cover.letter, TileKey::EDGE, 0, shape.key()});
}

void TileLayout::layProp(int x, int y) {
    const Terrain& prop = terrainAt(x, y);
    // The contains check is what ends the count at the border: terrainAt repeats the border cell
    // there and would go on matching.
    const auto cellsBefore = [&](int dx, int dy) {
        int count = 0;
        while (contains(x - (count + 1) * dx, y - (count + 1) * dy) &&
               &terrainAt(x - (count + 1) * dx, y - (count + 1) * dy) == &prop) {
            ++count;
        }
        return count;
    };
    const TileSet::Footprint size = _tileSet.footprint(prop);
    // The remainder tells apart props of one letter that touch. With a footprint of 2x2, a cell
    // with three of its kind to the left and one above is column 1, row 1, so its index is 3. The
    // variant is taken at the prop's upper left cell so that its pieces match.
    const int column = cellsBefore(1, 0) % size.columns;
    const int row = cellsBefore(0, 1) % size.rows;
    const int variant = variantAt(x - column, y - row, prop.drawings.size());

    put(prop.layer, x, y, {prop.letter, TileKey::BODY, variant, row * size.columns + column});
    // On the top row, y - 1 would be clamped and put the crown into the prop's own cell.
    if (row == 0 && y > 0) {
        put(LAYERS - 1, x, y - 1, {prop.letter, TileKey::CROWN, variant, column});
    }
}

void TileLayout::layRoute(int x, int y) {
    // Unlike a cover, a route ends at the border of the map, and a route of another letter
    // continues it too.
    const TileShape shape([&](int dx, int dy) {
        return (dx == 0 || dy == 0) && contains(x + dx, y + dy) &&
               terrainAt(x + dx, y + dy).kind == Terrain::Kind::ROUTE;
    });
    put(terrainAt(x, y).layer, x, y, {terrainAt(x, y).letter, TileKey::EDGE, 0, shape.key()});
}

void TileLayout::put(int layer, int x, int y, const TileKey& key) {
    _cells[indexOf(x, y)].tiles[layer] = _tileSet.idOf(key).value_or(NO_TILE);
}

std::size_t TileLayout::indexOf(int x, int y) const {
    return std::clamp(y, 0, _height - 1) * _width + std::clamp(x, 0, _width - 1);
}

Bitmap TileLayout::draw() const {
    Bitmap picture(_width * DRAWN_SIDE, _height * DRAWN_SIDE);
    for (int index = 0; index < std::ssize(_cells); ++index) {
        for (const int id : _cells[index].tiles) {
            if (id != NO_TILE) {
                picture.draw(_tileSet.tiles().at(id).picture, index % _width * DRAWN_SIDE, index / _width * DRAWN_SIDE);
            }
        }
    }
    return picture;
}

}  // namespace bake
