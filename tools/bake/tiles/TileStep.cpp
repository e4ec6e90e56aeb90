/*
 * Plans one job for the table of passages and one for each tile set, which writes the set's image
 * and a sheet of examples laid out with it. The jobs share no tiles, so bakePassages builds each
 * set anew.
 */
#include "bake/tiles/TileStep.h"

#include "bake/picture/ContactSheet.h"
#include "bake/tiles/TileLayout.h"
#include "platform/io/Base64.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

constexpr int TILE_SHEET_ZOOM = 4;

/// A few cells of the terrain, with room for its crown and its lower edge.
Picture specimenOf(const TileSet& tileSet, const Terrain& terrain) {
    const auto [columns, rows] = terrain.hasRim() ? TileSet::Footprint{2, 2} : tileSet.footprint(terrain);
    const char around = terrain.in.value_or(tileSet.legend().terrains.front().letter);
    std::vector<SourceLine> grid(rows, {terrain.line.place, std::string(columns, terrain.letter)});
    grid.insert(grid.begin(), {terrain.line.place, std::string(columns, around)});
    // No cells are added at the sides, so the terrain runs on there. The row below matters for
    // walls: without another cover beneath it, a wall is clamped onto itself and shows no face.
    if (terrain.hasRim() || (terrain.in && tileSet.legend().find(around)->kind == Terrain::Kind::WALL)) {
        grid.push_back({terrain.line.place, std::string(columns, tileSet.legend().terrains.front().letter)});
    }
    const char* effect = terrain.blocks ? " (blocks)" : terrain.hurts ? " (hurts)" : "";
    return {fmt::format("{} {}{}", terrain.letter, terrain.name, effect), TileLayout(tileSet, grid).draw()};
}

void bakeTileSet(JobContext& job, const std::string& name) {
    const TileSet tileSet(job, name);
    job.write("_tmxImg/" + tileSet.imageSource(), tileSet.image().encodePng());

    std::vector<Picture> pictures = {{name, TileLayout(tileSet, tileSet.legend().sample).draw()}};
    for (const Terrain& terrain : tileSet.legend().terrains) {
        pictures.push_back(specimenOf(tileSet, terrain));
    }
    job.writeSheet("tiles/" + tileSet.imageSource(), contactSheet(pictures, TILE_SHEET_ZOOM));
}

/// A 16-bit count, then a 16-bit id and a byte for each tile; big-endian.
std::string encodePassages(const game::TilePassages& passages) {
    Bytes bytes;
    // Higher bits are cut off, so ids and the count must stay below 65536. A lone blocking tile 5
    // becomes the bytes 0 1 0 5 0.
    const auto appendShort = [&bytes](std::size_t value) {
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
        bytes.push_back(static_cast<std::uint8_t>(value));
    };
    appendShort(passages.size());
    for (const auto& [id, passage] : passages) {
        appendShort(id);
        bytes.push_back(static_cast<std::uint8_t>(passage));
    }
    return encodeBase64(bytes);
}

void bakePassages(JobContext& job) {
    // Starting from an object keeps the output an object even without any tile sets.
    nlohmann::json tables = nlohmann::json::object();
    for (const std::string& name : TileSet::names(job)) {
        const TileSet tileSet(job, name);
        tables[tileSet.imageSource()] = encodePassages(tileSet.passages());
    }
    job.write("_tmx/passages.json", tables.dump(1));
}

}  // namespace

std::vector<Job> planTileSets(Sources& sources) {
    std::vector<Job> jobs = {{"passages", bakePassages}};
    for (const std::string& name : TileSet::names(sources)) {
        // The job runs after this loop has ended, so it keeps its own copy of the name.
        jobs.push_back({name, [name](JobContext& job) { bakeTileSet(job, name); }});
    }
    return jobs;
}

}  // namespace bake
