#pragma once

#include <string_view>
#include <vector>

#include "game/model/town/HitogataSelectHistory.h"

namespace game {

struct Job;

/// The places for residents in the town that grows. The numbers are saved.
class HitogataSaveId {
public:
    enum : int {
        NONE = -1,
        // Filled by the story.
        HEISHI,
        FUNADAIKU,
        DAIKU,
        SHONIN,
        SAMURAI,
        NEET,
        // Filled by members sent to the town.
        MOB_MURABITO,
        MOB_HEISHI_01,
        MOB_ARCHER,
        MOB_HEISHI_02,
        STORE_MURABITO,
        MOB_FUNADAIKU_01,
        MOB_FUNADAIKU_02,
        MOB_MACHI_MUSUME,
        MOB_SOURYO,
        MOB_YOUHEI,
        MOB_MAHOTSUKAI,
        MOB_SENSHI,
        MOB_SHUFU,
        MOB_CHORO,
        MOB_SAKABA_GIRL,
        MOB_KAJIYA,
        MOB_CHILD,
        MOB_ALCHEMIST,
        MOB_SWORDMAN,
    };

    HitogataSaveId() = delete;

    /// The place whose resident a map character shows, or NONE.
    static int getSaveId(std::string_view eventFile, int eventId);
    /// The first free crowd place that takes the job, or NONE.
    static int getAssinableSaveId(const Job* job);
    /// The residents who may come to help in a battle.
    static std::vector<HitogataSelectHistory> getCandidateSupporterHistory();
};

}  // namespace game
