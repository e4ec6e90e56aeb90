/*
 * Works out what a world map spot is called, which stage it leads to, and its event file and
 * flags. Stage spots answer from the master data and towns from their own Town record; the town
 * that grows takes its name and flags from the level in the player's record.
 */
#include "game/model/world/Spot.h"

#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/service/MasterService.h"

namespace game {

namespace {

struct TownEventFlag {
    int fromLevel;
    int flag;
};

constexpr TownEventFlag RUDE_EVENT_FLAGS[] = {{5, 423}, {4, 415}, {4, 419}, {2, 413}, {2, 417}, {1, 400}, {1, 407}};

}  // namespace

bool Spot::isRude() const {
    return isTown() && town && town->event == "town4_rude_lv1.event";
}

int Spot::townLevel() {
    const MemberPtr& townMember = UserData::current().townRude;
    return townMember ? townMember->level : 1;
}

const Stage* Spot::stage() const {
    return isTown() ? nullptr : $master().getStageById(stageId);
}

std::string Spot::name() const {
    if (isRude()) return fmt::format("ケーウの町 レベル{}", townLevel());
    if (stage()) return stage()->name;
    return town ? town->name : "";
}

std::vector<int> Spot::getPirukeExpFlagIds() const {
    if (!isRude()) return pirukeExpFlagIds;
    std::vector<int> flags;
    // Each row is tested by itself: level 4 skips 423 and collects the other six flags, level 1
    // only 400 and 407.
    for (const auto& [fromLevel, flag] : RUDE_EVENT_FLAGS) {
        if (townLevel() >= fromLevel) flags.push_back(flag);
    }
    return flags;
}

std::string Spot::getSpotKey() const {
    if (stage()) return stage()->getMapInitialData()->event;
    return town ? town->event : "";
}

}  // namespace game
