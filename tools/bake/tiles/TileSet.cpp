/*
 * Draws a tile for the variants, edges, faces and prop pieces of a legend's terrains, and derives
 * passages and the finished image from them. Fixed ids are reserved first, so that the search for
 * a free id passes them over. Drawing ends in add, which files a picture under its id and the id
 * under its key. TileLayout asks with the same keys, so indexes must be reckoned alike in both.
 * Recolouring comes last, over all the tiles.
 */
#include "bake/tiles/TileSet.h"

#include "bake/picture/PixelOps.h"

#include <algorithm>

namespace bake {
namespace {

Bitmap drawingOfSize(const Drawings& drawings, const std::string& name, const Terrain& terrain, int width = DRAWN_SIDE,
                     int height = DRAWN_SIDE) {
    Bitmap drawing = drawings.get(name, terrain.line);
    if (drawing.width() != width || drawing.height() != height) {
        throw ContentError(terrain.line.place, "\"{}\" should be {}x{}", name, width, height);
    }
    return drawing;
}

/// The game takes a route tile for open, and finds its closed look, by the column of its global id.
bool isOpenRouteColumn(int id) {
    // The global id is one more than the local one. Local ids 14 and 15 pass, and so do 33 and 34;
    // their closed looks lie two columns further on.
    const int column = (id + 1) % TileSet::COLUMNS;
    return column == 15 || column == 16;
}

}  // namespace

TileSet::TileSet(Sources& sources, const std::string& name, const Place& namedAt)
    : _imageSource(name + ".png"), _legend(Legend::read(sources, name, namedAt)) {
    const Drawings drawings(sources, Legend::FOLDER);
    reserveFixedIds();
    for (const Terrain& terrain : _legend.terrains) {
        addTerrain(terrain, drawings);
    }
    for (const SourceLine& mapping : _legend.recolourings) {
        recolour(mapping, Palette::shared(sources));
    }
}

std::vector<std::string> TileSet::names(Sources& sources) {
    std::vector<std::string> names;
    for (const std::string& path : sources.list(Legend::FOLDER, ".tiles")) {
        if (!stemOf(path).starts_with('_')) {
            names.push_back(stemOf(path));
        }
    }
    return names;
}

// One set holds the body and edge ids of all terrains, so a repetition within a list is refused
// just like one between two terrains.
void TileSet::reserveFixedIds() {
    for (const Terrain& terrain : _legend.terrains) {
        for (const auto& ids : {terrain.ids, terrain.edgeIds}) {
            for (const int id : ids) {
                if (!_reservedIds.insert(id).second) {
                    throw ContentError(terrain.line.place, "the id {} is given twice", id);
                }
            }
        }
    }
}

// Tiles without a fixed id are numbered in the order of these calls, so another order of terrains
// or parts gives other ids. A route's drawing is no tile by itself; addEdges uses the first as
// texture.
void TileSet::addTerrain(const Terrain& terrain, const Drawings& drawings) {
    for (int variant = 0; variant < std::ssize(terrain.drawings); ++variant) {
        if (terrain.kind == Terrain::Kind::PROP) {
            addProp(terrain, variant, drawings);
        } else if (terrain.kind != Terrain::Kind::ROUTE) {
            add(terrain, {terrain.letter, TileKey::BODY, variant},
                drawingOfSize(drawings, terrain.drawings[variant], terrain));
        }
    }
    if (terrain.hasRim()) {
        addEdges(terrain, drawings);
    }
    for (int variant = 0; variant < std::ssize(terrain.faces); ++variant) {
        const Bitmap face = drawingOfSize(drawings, terrain.faces[variant], terrain);
        for (int ends = 0; ends < FACE_SHAPES; ++ends) {
            add(terrain, {terrain.letter, TileKey::FACE, variant, ends}, drawFace(ends, face));
        }
    }
}

void TileSet::addEdges(const Terrain& terrain, const Drawings& drawings) {
    const Bitmap rim = drawingOfSize(drawings, terrain.rim, terrain, RIM_WIDTH, RIM_HEIGHT);
    const Bitmap texture = drawingOfSize(drawings, terrain.drawings.front(), terrain);
    Bitmap ground(DRAWN_SIDE, DRAWN_SIDE);
    if (terrain.on) {
        ground = drawingOfSize(drawings, _legend.find(*terrain.on)->drawings.front(), terrain);
    }
    for (const TileShape shape : TileShape::all()) {
        // A route gets the shapes without corners, because layRoute reports no diagonal
        // neighbours. Other terrains skip the enclosed shape, for which layCover takes the body.
        if (terrain.kind == Terrain::Kind::ROUTE ? !shape.hasCorners() : !shape.isEnclosed()) {
            add(terrain, {terrain.letter, TileKey::EDGE, 0, shape.key()},
                laidOver(ground, drawShape(shape, rim, texture)));
        }
    }
}

void TileSet::addProp(const Terrain& terrain, int variant, const Drawings& drawings) {
    const Bitmap drawing = drawings.get(terrain.drawings[variant], terrain.line);
    // A drawing two sides wide and two and a half high stands on 2x2 cells and hangs over by half
    // a side. One lower than a side still counts as one row; its overhang is negative, which sets
    // it at the foot of the cell.
    const Footprint size{drawing.width() / DRAWN_SIDE, std::max(1, drawing.height() / DRAWN_SIDE)};
    // The first variant fixes the footprint and later ones must match it, since layProp reckons
    // with one size for a letter.
    const Footprint first = _footprints.try_emplace(terrain.letter, size).first->second;
    if (drawing.width() % DRAWN_SIDE != 0 || size.columns != first.columns || size.rows != first.rows) {
        throw ContentError(terrain.line.place, "the drawings of a prop should cover the same whole cells");
    }
    // TileLayout lays no cover where a prop opens a way, so the prop's tile has to show what it
    // stands in.
    Bitmap backing(DRAWN_SIDE, DRAWN_SIDE);
    if (opensAWay(terrain)) {
        const Terrain& crossed = *_legend.find(*terrain.in);
        backing = drawingOfSize(drawings, (crossed.faces.empty() ? crossed.drawings : crossed.faces).front(), crossed);
    }

    const int overhang = drawing.height() - size.rows * DRAWN_SIDE;
    const auto piece = [&](int column, int row) {
        return windowed(drawing, column * DRAWN_SIDE, overhang + row * DRAWN_SIDE, DRAWN_SIDE, DRAWN_SIDE);
    };
    for (int index = 0; index < size.columns * size.rows; ++index) {
        add(terrain, {terrain.letter, TileKey::BODY, variant, index},
            laidOver(backing, piece(index % size.columns, index / size.columns)));
    }
    // The overhang is always less than one side, so a single row of crowns is enough.
    for (int column = 0; overhang > 0 && column < size.columns; ++column) {
        add(terrain, {terrain.letter, TileKey::CROWN, variant, column}, piece(column, -1));
    }
}

void TileSet::add(const Terrain& terrain, const TileKey& key, Bitmap picture) {
    const int id = takeId(terrain, key.part);
    _ids[key] = id;
    // A crown lies in the cell above the prop, so it does not block even if the prop does.
    _tiles[id] = {std::move(picture), terrain.letter, terrain.blocks && key.part != TileKey::CROWN};
    if (terrain.kind == Terrain::Kind::ROUTE) {
        // Filling the closed id now keeps later tiles from taking it. No key leads to it.
        _tiles[id + CLOSED_ROUTE_OFFSET] = {Bitmap(DRAWN_SIDE, DRAWN_SIDE), terrain.letter};
    }
}

// Fixed ids are used up in the order given; faces and crowns never take one. After them comes the
// lowest free id. With nothing fixed or taken yet, three routes get 14, 15 and 33, because 16 and
// 17 go to the closed looks of the first two.
int TileSet::takeId(const Terrain& terrain, TileKey::Part part) {
    if (part == TileKey::BODY || part == TileKey::EDGE) {
        for (const int id : part == TileKey::BODY ? terrain.ids : terrain.edgeIds) {
            if (!_tiles.contains(id)) return id;
        }
    }
    const auto isFree = [this](int id) { return !_tiles.contains(id) && !_reservedIds.contains(id); };
    const bool isRoute = terrain.kind == Terrain::Kind::ROUTE;
    int id = 0;
    while (!isFree(id) || (isRoute && !(isOpenRouteColumn(id) && isFree(id + CLOSED_ROUTE_OFFSET)))) {
        ++id;
    }
    return id;
}

void TileSet::recolour(const SourceLine& mapping, const Palette& palette) {
    const auto replacements = palette.replacements(mapping.text, mapping.place);
    // A second mapping works on the colours that the first one left, so their order counts.
    for (auto& [id, tile] : _tiles) {
        tile.picture = recoloured(tile.picture, replacements);
    }
}

std::optional<int> TileSet::idOf(const TileKey& key) const {
    const auto found = _ids.find(key);
    return found == _ids.end() ? std::nullopt : std::optional(found->second);
}

TileSet::Footprint TileSet::footprint(const Terrain& terrain) const {
    const auto found = _footprints.find(terrain.letter);
    return found == _footprints.end() ? Footprint() : found->second;
}

bool TileSet::opensAWay(const Terrain& prop) const {
    const Terrain* around = prop.in ? _legend.find(*prop.in) : nullptr;
    return around && !prop.blocks && (around->blocks || around->hurts);
}

game::TilePassages TileSet::passages() const {
    game::TilePassages passages;
    for (const auto& [id, tile] : _tiles) {
        if (tile.blocks) {
            passages[id] = 0;
        }
    }
    return passages;
}

Bitmap TileSet::image() const {
    constexpr int SIDE = DRAWN_SIDE * PIXELS_PER_UNIT;
    constexpr int PITCH = SIDE + 2;
    // The last id in the ordered map gives the height: 40 needs three rows. There must be at least
    // one tile.
    Bitmap image(COLUMNS * PITCH, (_tiles.rbegin()->first / COLUMNS + 1) * PITCH);
    // Offsets 0 and 1 both show the first pixel, and SIDE and SIDE + 1 the last, which makes the
    // border. The division enlarges each drawn pixel to PIXELS_PER_UNIT.
    const auto drawnAt = [](int offset) { return std::clamp(offset - 1, 0, SIDE - 1) / PIXELS_PER_UNIT; };
    for (const auto& [id, tile] : _tiles) {
        for (int y = 0; y < PITCH; ++y) {
            for (int x = 0; x < PITCH; ++x) {
                image.at(id % COLUMNS * PITCH + x, id / COLUMNS * PITCH + y) = tile.picture.at(drawnAt(x), drawnAt(y));
            }
        }
    }
    return image;
}

}  // namespace bake
