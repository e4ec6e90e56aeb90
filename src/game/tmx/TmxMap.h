#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/tmx/TmxLayer.h"
#include "game/tmx/TmxTileSet.h"

namespace pugi {
class xml_node;
}

namespace game {

/// A tile map in the TMX format: plain data, without its images.
class TmxMap {
public:
    /// The map property that names the event file whose map it is.
    static constexpr std::string_view EVENT_PROPERTY = "event";

    std::string version;
    std::string orientation;
    int width = 0;  // tiles
    int height = 0;
    int tileWidth = 0;  // pixels
    int tileHeight = 0;
    TmxPropertySet properties;
    std::vector<TmxTileSet> tileSets;                                    // in the order of the file
    std::vector<std::variant<TmxLayer, TmxObjectGroup>> layers_ordered;  // from the bottom up

    TmxMap() = default;
    /// Reads the `map` element. Throws when a layer's data are damaged or compressed other than by zlib.
    explicit TmxMap(const pugi::xml_node& root);

    // Each of these gives null when there is none. Of two sets with one name, the later hides the earlier.
    const TmxTileSet* getTileSet(std::string_view name) const;
    const TmxTileSet* getTileSetByIndex(int index) const;
    const TmxTileSet* getGidOwner(int gid) const;

    /// The entry of `layers_ordered` at that position, if it is a tile layer.
    const TmxLayer* getTileLayer(int position) const;
    TmxLayer* getTileLayer(int position);
};

}  // namespace game
