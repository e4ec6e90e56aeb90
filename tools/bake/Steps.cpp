#include "bake/Steps.h"

#include "bake/atlas/AtlasStep.h"
#include "bake/effect/EffectStep.h"
#include "bake/figures/FigureStep.h"
#include "bake/font/FontStep.h"
#include "bake/image/ImageStep.h"
#include "bake/maps/MapStep.h"
#include "bake/master/DesignRules.h"
#include "bake/master/MasterStep.h"
#include "bake/names/NameStep.h"
#include "bake/plain/PlainFileStep.h"
#include "bake/sound/SoundStep.h"
#include "bake/tiles/TileStep.h"

namespace bake {
namespace {

/// A step's version: the digests of the folders of tools/bake that hold its code.
/// Raise `revision` when a change elsewhere, such as in the game's own rules, alters what the step makes.
std::string codeIn(const std::vector<std::string>& folders, int revision = 1) {
    const std::map<std::string, std::string> digests = {
#include "BakerDigests.inc"
    };
    std::string version = std::to_string(revision) + digests.at("core");
    for (const std::string& folder : folders) {
        version += digests.at(folder);
    }
    return version;
}

}  // namespace

std::vector<Step> allSteps() {
    return {
        {"atlas", planAtlases, codeIn({"atlas", "picture"})},
        {"figures", planFigures, codeIn({"figures", "picture"})},
        {"tiles", planTileSets, codeIn({"tiles", "figures", "picture"})},
        {"font", planFonts, codeIn({"font"})},
        {"plain", planPlainFiles, codeIn({"plain"})},
        {"image", planImages, codeIn({"image", "picture"})},
        {"sound", planSounds, codeIn({"sound"})},
        {"effect", planEffects, codeIn({"effect", "picture", "sound"})},
        {"master", planMaster, codeIn({"master"})},
        {"design", planDesignRules, codeIn({"master", "picture"})},
        {"names", planNames, codeIn({"names", "master"})},
        {"maps", planMaps, codeIn({"maps", "master", "tiles", "figures", "picture"})},
    };
}

}  // namespace bake
