/*
 * Corrects story flags, and on one map adds an animation, when the party arrives at or leaves
 * certain maps. atStart and atEnd each look up the event file's name in a table of their own and
 * run the function of the row found, which gets the scene and the leader's tile. Global flags live
 * in the user record, local ones in the current stage state.
 */
#include "game/scenes/map/MapFixups.h"

#include "game/model/flag/Progress.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/model/util/Lists.h"
#include "game/scenes/map/MapEventScene.h"

namespace game {
namespace {

/// The map that the party is entering or leaving. Flags without a name are those of its event file.
struct FixupSite {
    MapEventScene& scene;
    PointInt leaderTile;

    static bool isOn(int flag) { return Progress::isOn(flag); }
    static void setGlobal(int flag, bool on = true) { UserData::current().gflags.set(flag, on); }
    // Needs a current stage state, which owns the local flags.
    static void setLocal(int flag, bool on = true) { UserData::current().currentStageState->lflags()->set(flag, on); }
    // Comes last in the fixups that use it, so that the events are updated with the new flags.
    void updateEvents() const { scene.eventController->updateEvents(); }
};

struct Fixup {
    std::string_view file;
    // A plain function pointer, so a lambda in the tables must not capture anything.
    void (*apply)(const FixupSite& site);
};

void enterTadan(const FixupSite& site) {
    // Tied to one tile: arriving anywhere else on this map changes no flag.
    if (site.leaderTile != PointInt{43, 22}) return;
    if (!site.isOn(58)) {
        site.setGlobal(58);
        site.setGlobal(57, false);
    }
    // Stands outside the test of 58, so it applies on each arrival at this tile.
    if (site.isOn(212)) site.setGlobal(213);
}

void enterRude(const FixupSite& site) {
    // 416 is the end of the tested range and also the flag set below.
    if (!Progress::isBetween(FlagId::DONE_GIVE_SHONIN_TO_RUDE, 416)) return;
    site.setGlobal(416);
    site.updateEvents();
}

void enterMonstil(const FixupSite& site) {
    if (site.isOn(FlagId::CLEAR_SPOT_MONSTIL)) site.setLocal(9);
    // Written on each arrival, on or off, so the flag follows the party as it is now.
    site.setLocal(1, !MemberUtil::checkMonsterParty());
    site.updateEvents();
}

void enterMonstilCellar(const FixupSite& site) {
    // Either global flag is enough to turn local flag 2 off; it is on only when both are off.
    site.setLocal(2, !site.isOn(FlagId::EXIST_RANBOU) && !site.isOn(223));
    site.updateEvents();
}

void enterStage4_12(const FixupSite& site) {
    if (!Progress::stageInPlay() || !Progress::stageInPlay()->isCleared()) return;
    site.setLocal(2);
    site.updateEvents();
}

void showGreatTree(const FixupSite& site) {
    constexpr int TREE_IS_FELLED = 128;
    // Both timelines come from the same archive, and the flag only picks which one plays.
    site.scene.map->playAnimation({.fileName = "tree.zip",
                                   .timelineName = site.isOn(TREE_IS_FELLED) ? "kirikabu" : "big_tree",
                                   .scale = 300,
                                   .x = 56.1,
                                   .y = 46.5,
                                   .life = 100000,
                                   .layer = 2});
}

void enterStage5_5(const FixupSite& site) {
    if (site.isOn(188)) return;
    site.setLocal(14);
    site.updateEvents();
}

void enterStage5_11(const FixupSite& site) {
    if (!site.isOn(136)) site.setGlobal(135);
    // Runs even when 136 is on and no flag has been touched.
    site.updateEvents();
}

// The tile tells which way the party leaves. The two ways set 57 and 58 to opposite values, and
// any other tile leaves them alone. 59 is set by the first way and not taken back by the second.
void leaveTadanCellar(const FixupSite& site) {
    if (site.leaderTile == PointInt{4, 0}) {
        site.setGlobal(58, false);
        site.setGlobal(57);
        site.setGlobal(59);
    } else if (site.leaderTile == PointInt{49, 0}) {
        site.setGlobal(58);
        site.setGlobal(57, false);
    }
}

void leaveMonstil(const FixupSite& site) {
    if (Progress::isBetween(98, FlagId::DONE_PLUCK_YURUBE)) site.setGlobal(FlagId::EXIST_YURUBE, false);
}

constexpr Fixup START_FIXUPS[] = {
    {"town3_tadan_1f.event", enterTadan},
    {"town4_rude_lv4.event", enterRude},
    {"town4_rude_lv5.event", enterRude},
    {"town4_rude_lv6.event", enterRude},
    {"town5_monstil.event", enterMonstil},
    {"town5_monstil_b1f.event", enterMonstilCellar},
    {"stage4_12_1f.event", enterStage4_12},
    {"stage4_9.event", showGreatTree},
    {"stage5_5.event", enterStage5_5},
    {"stage5_11_1f.event", enterStage5_11},
    {"stage6_8_1f.event", [](const FixupSite& site) { site.setLocal(15); }},
};

constexpr Fixup END_FIXUPS[] = {
    {"town3_tadan_b1f.event", leaveTadanCellar},
    {"town5_monstil.event", leaveMonstil},
};

// A map without a row in the table is left as it is.
void applyFixup(const auto& table, const FixupSite& site) {
    if (const Fixup* fixup = findRow(table, site.scene.mapEvent->fileName, &Fixup::file)) fixup->apply(site);
}

}  // namespace

void MapFixups::atStart(MapEventScene& scene, PointInt leaderTile) {
    applyFixup(START_FIXUPS, {scene, leaderTile});
}

void MapFixups::atEnd(MapEventScene& scene, PointInt leaderTile) {
    applyFixup(END_FIXUPS, {scene, leaderTile});
}

}  // namespace game
