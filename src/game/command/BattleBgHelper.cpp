/*
 * Picks the battle background for a map from the most specific source to the least: one special
 * map, then the stage's own choice, then the map's tile sets, then the field.
 */
#include "game/command/BattleBgHelper.h"

#include <filesystem>

#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/tmx/TmxMap.h"

namespace game {
namespace {

constexpr std::string_view MAP_ON_DECK = "stage4_12_demo1.event";

// The keys are bare file names, compared whole, so "mountain_mao.png" is never taken for
// "mountain.png".
constexpr std::pair<std::string_view, const char*> BACKGROUND_OF_TILE_SET[] = {
    {"castle.png", "battle_bg_tower2"},
    {"dessert_mao.png", "battle_bg_desert_mao"},
    {"dessert.png", "battle_bg_desert"},
    {"dokutsu.png", "battle_bg_cave"},
    {"field.png", "battle_bg_field"},
    {"fire.png", "battle_bg_lava"},
    {"forest2.png", "battle_bg_forest"},
    {"ice.png", "battle_bg_ice"},
    {"mao_castle.png", "battle_bg_mao_castle"},
    {"mountain_mao.png", "battle_bg_mountain_mao"},
    {"mountain.png", "battle_bg_mountain"},
    {"forest2_mao.png", "battle_bg_forest_mao"},
    {"ghost_mountain.png", "battle_bg_ghost_mountain"},
    {"seiryu_tainai.png", "battle_bg_seiryu_tainai"},
};

}  // namespace

std::string BattleBgHelper::getName(const MapEventScene& scene) {
    if (const auto& state = UserData::current().currentStageState) {
        // Comes before the stage's own background, which would otherwise win on this map too.
        if (state->mapEvent && state->mapEvent->fileName == MAP_ON_DECK) return DECK;
        if (state->stage && !state->stage->battleBg.empty()) return state->stage->battleBg;
    }
    // The map's order decides, not the table's: with unknown tile sets passed over, the first one
    // that the table knows gives the background, even if a later one is known as well.
    for (const TmxTileSet& tileSet : scene.map->tmxMap()->tileSets) {
        // Drops the folders, so a source such as "../tiles/ice.png" matches "ice.png" and gives
        // battle_bg_ice.
        const std::string image = std::filesystem::path(tileSet.imageSource).filename();
        for (const auto& [tileImage, background] : BACKGROUND_OF_TILE_SET)
            if (tileImage == image) return background;
    }
    return "battle_bg_field";
}

}  // namespace game
