/*
 * Ties a town's event file to the global flag that records its clear, and reads or sets that flag
 * in the player's record. The lookups share one table; a map that is not in it, or a state without
 * a map event, clears nothing.
 */
#include "game/model/world/SpotClearUtil.h"

#include "game/model/event/MapEvent.h"
#include "game/model/flag/FlagId.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"
#include "game/model/util/Lists.h"

namespace game {

namespace {

struct TownClear {
    std::string_view eventFile;
    int flag;
    bool byLeaving;  // otherwise a script clears it
};

// Two files share CLEAR_SPOT_RUDE, so that town counts as cleared whichever of the two maps sets
// the flag.
constexpr TownClear TOWN_CLEARS[] = {
    {"town1_meefa.event", FlagId::CLEAR_SPOT_MEEFA, true},     {"town1_rolan.event", FlagId::CLEAR_SPOT_ROLAN, true},
    {"town2_chloe.event", FlagId::CLEAR_SPOT_CHLOE, true},     {"town3_tadan_1f.event", FlagId::CLEAR_SPOT_TADAN, true},
    {"town4_rude_lv5.event", FlagId::CLEAR_SPOT_RUDE, false},  {"town4_rude_lv6.event", FlagId::CLEAR_SPOT_RUDE, false},
    {"town6_ragadan.event", FlagId::CLEAR_SPOT_RAGADAN, true},
};

const TownClear* findTownClear(const StageState& state) {
    return state.mapEvent ? findRow(TOWN_CLEARS, state.mapEvent->fileName, &TownClear::eventFile) : nullptr;
}

}  // namespace

bool SpotClearUtil::occurSpotClear(const StageState& state) {
    const TownClear* town = findTownClear(state);
    return town && town->byLeaving && !UserData::current().gflags.get(town->flag);
}

void SpotClearUtil::flagOn(const StageState& state) {
    // byLeaving is not asked here, so this sets the flag of a script-cleared town too.
    if (const TownClear* town = findTownClear(state)) UserData::current().gflags.set(town->flag);
}

int SpotClearUtil::flagOfLeaving(std::string_view eventFile) {
    const TownClear* town = findRow(TOWN_CLEARS, eventFile, &TownClear::eventFile);
    return town && town->byLeaving ? town->flag : 0;
}

}  // namespace game
