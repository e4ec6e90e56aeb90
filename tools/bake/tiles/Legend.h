#pragma once

#include "bake/core/Sources.h"

#include <optional>

namespace bake {

/// What a letter of a map grid stands for. docs/content.md describes the kinds and their options.
struct Terrain {
    enum class Kind { GROUND, PATCH, WALL, PROP, ROUTE };

    char letter = ' ';
    std::string name;
    Kind kind = Kind::GROUND;
    /// Variants; the first is the most frequent.
    std::vector<std::string> drawings;
    std::string rim;
    std::vector<std::string> faces;
    /// The terrain that is baked in behind its edges, which makes all its tiles opaque.
    std::optional<char> on;
    /// The patch or wall that a prop or a route stands in.
    std::optional<char> in;
    /// The letters towards which it has no edge, besides its own.
    std::string joins;
    int layer = 0;
    bool blocks = false;
    bool hurts = false;
    /// A patch that never runs on under props, although it neither blocks nor hurts.
    bool isBare = false;
    /// Under a roof, where no weather falls.
    bool isIndoors = false;
    /// Tile ids that the game gives a meaning. Tiles beyond these lists get free ids.
    std::vector<int> ids;
    std::vector<int> edgeIds;
    SourceLine line;

    bool standsOnAFloor() const { return kind == Kind::PROP || kind == Kind::ROUTE; }
    bool runsUnderProps() const { return kind == Kind::PATCH && !blocks && !hurts && !isBare; }
    bool hasRim() const { return kind != Kind::GROUND && kind != Kind::PROP; }
};

/// The source of one tile set, art/tiles/NAME.tiles.
struct Legend {
    static constexpr const char* FOLDER = "art/tiles";

    /// The first one is the ground of last resort.
    std::vector<Terrain> terrains;
    /// Such as "gG>pP"; applied to every tile, in this order.
    std::vector<SourceLine> recolourings;
    /// A map for the contact sheet.
    std::vector<SourceLine> sample;

    static Legend read(Sources& sources, const std::string& name, const Place& namedAt = {});

    /// Null for a letter without a meaning.
    const Terrain* find(char letter) const;
    const Terrain& get(char letter, const Place& namedAt) const;
};

}  // namespace bake
