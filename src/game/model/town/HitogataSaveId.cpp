/*
 * Links the characters on the town maps to numbered resident places, finds a free place for a job,
 * and gathers the residents who may help in battle. The fixed tables here say what each place
 * accepts and where it is shown. Who lives there comes from hitogataSelectHistories in the current
 * user data, keyed by place number. These lookups only read that record; storing a new resident is
 * left to the caller.
 */
#include "game/model/town/HitogataSaveId.h"

#include "game/model/job/Job.h"
#include "game/model/record/UserData.h"
#include "game/model/util/Lists.h"

namespace game {

namespace {

using Place = HitogataSaveId;

// The position of a map here is the index into PlaceOnMaps::eventIds, so a change of order or a
// new map needs the same change in each row of PLACES_ON_MAPS.
constexpr std::array<std::string_view, 7> RESIDENT_MAPS{
    "town4_rude_lv1.event", "town4_rude_lv2.event", "town4_rude_lv3.event",     "town4_rude_lv4.event",
    "town4_rude_lv5.event", "town4_rude_lv6.event", "stage_select_test3.stage",
};

struct PlaceOnMaps {
    int place;
    std::array<std::vector<int>, RESIDENT_MAPS.size()> eventIds;  // the characters that show its resident, by map
};

// Each row has seven lists in the order of RESIDENT_MAPS, and an empty list means that the place
// has no character on that map. Several ids in one list all stand for the same resident: on
// town4_rude_lv4.event, characters 11 and 12 both show SHONIN.
const PlaceOnMaps PLACES_ON_MAPS[] = {
    {Place::HEISHI, {{{2, 5, 22}, {3}, {3, 4}, {3}, {5}, {4}, {37}}}},
    {Place::FUNADAIKU, {{{20}, {17}, {1}, {1}, {1, 3}, {1, 2}, {25}}}},
    {Place::DAIKU, {{{}, {6, 7}, {7, 8}, {6, 7}, {10, 11}, {9}, {}}}},
    {Place::SHONIN, {{{}, {}, {}, {11, 12}, {15, 16}, {15, 16}, {}}}},
    {Place::SAMURAI, {{{}, {}, {}, {32, 33}, {37, 38}, {28, 29}, {}}}},
    {Place::NEET, {{{}, {11, 12}, {14, 15}, {18, 19}, {22, 23}, {13}, {}}}},
    {Place::MOB_MURABITO, {{{}, {2}, {19}, {23}, {27}, {12}, {}}}},
    {Place::MOB_HEISHI_01, {{{}, {25}, {23}, {27}, {32}, {23}, {}}}},
    {Place::MOB_ARCHER, {{{}, {24}, {21}, {34}, {39}, {34}, {}}}},
    {Place::MOB_HEISHI_02, {{{}, {}, {22}, {}, {}, {}, {}}}},
    {Place::STORE_MURABITO, {{{}, {}, {9}, {8}, {12}, {10}, {}}}},
    {Place::MOB_FUNADAIKU_01, {{{}, {}, {24}, {25}, {30}, {21}, {}}}},
    {Place::MOB_FUNADAIKU_02, {{{}, {}, {25}, {26}, {31}, {22}, {}}}},
    {Place::MOB_MACHI_MUSUME, {{{}, {}, {10, 34}, {}, {}, {36}, {}}}},
    {Place::MOB_SOURYO, {{{}, {}, {}, {24}, {28}, {19}, {}}}},
    {Place::MOB_YOUHEI, {{{}, {}, {}, {28}, {33}, {24}, {}}}},
    {Place::MOB_MAHOTSUKAI, {{{}, {}, {}, {29}, {34}, {25}, {}}}},
    {Place::MOB_SENSHI, {{{}, {}, {}, {30}, {35}, {26}, {}}}},
    {Place::MOB_SHUFU, {{{}, {}, {}, {}, {29}, {20}, {}}}},
    {Place::MOB_CHORO, {{{}, {}, {}, {}, {}, {32}, {}}}},
    {Place::MOB_SAKABA_GIRL, {{{}, {}, {}, {}, {}, {33}, {}}}},
    {Place::MOB_KAJIYA, {{{}, {}, {}, {}, {}, {38}, {}}}},
    {Place::MOB_CHILD, {{{}, {}, {}, {}, {}, {37}, {}}}},
    {Place::MOB_ALCHEMIST, {{{}, {}, {}, {}, {}, {30}, {}}}},
    {Place::MOB_SWORDMAN, {{{}, {}, {}, {}, {}, {31}, {}}}},
};

using JobNames = std::vector<std::string_view>;

// Takes the list by value, so the shared list that is passed in stays as it was.
JobNames withJob(JobNames jobs, std::string_view oneMore) {
    jobs.push_back(oneMore);
    return jobs;
}

// The names in these lists are compared with Job::refName as exact text, so a spelling must change
// in both places or the job no longer matches. The views point to string literals, which live as
// long as the program.
const JobNames VILLAGER_JOBS{"CHOMIN",   "NOUMIN", "RYOSHI", "GIRL", "SOURYO", "SHUFU",   "NEET",   "RANBOMONO", "BARD",
                             "TRAVELER", "SHONIN", "PRINCE", "HIME", "RAVER",  "SCHOLAR", "KAJIYA", "OUSAMA"};
const JobNames GUARD_JOBS{"SENSHI", "SAMURAI", "SWORDMAN", "TRAVELER", "KNIGHT", "BUTOKA", "MERCENARY", "ARCHER"};
const JobNames SHIPWRIGHT_JOBS{"FUNA_DAIKU", "KAJIYA", "DAIKU",     "RANBOMONO", "SENSHI", "SWORDMAN",
                               "BUTOKA",     "GOKUDO", "MERCENARY", "NOUMIN",    "RYOSHI"};
const JobNames PRIEST_JOBS{"SOURYO",         "FOURTUNE_TELLER", "ALCHEMIST",       "CHORO",           "MAHOTSUKAI",
                           "SCHOLAR",        "ILLUSIONIST",     "GREEN_MAGICIAN",  "RED_MAGICIAN",    "BLUE_MAGICIAN",
                           "WHITE_MAGICIAN", "BLACK_MAGICIAN",  "PURPLE_MAGICIAN", "YELLOW_MAGICIAN", "PINK_MAGICIAN"};
// Copied from PRIEST_JOBS during start-up. Objects in one source file are initialised from top to
// bottom, so the shared lists must stay above the ones built from them, CROWD_PLACES included.
const JobNames MAGE_JOBS = withJob(PRIEST_JOBS, "PRINCE");

// The jobs that each crowd place takes, by reference name.
const std::map<int, JobNames> CROWD_PLACES{
    {Place::MOB_MURABITO, VILLAGER_JOBS},
    {Place::MOB_HEISHI_01, GUARD_JOBS},
    {Place::MOB_ARCHER,
     {"ARCHER", "TRAVELER", "SENSHI", "SAMURAI", "SWORDMAN", "KNIGHT", "BUTOKA", "MERCENARY", "RANBOMONO", "CHOMIN",
      "NOUMIN", "RYOSHI", "GIRL", "SOURYO", "SHONIN", "PRINCE"}},
    {Place::MOB_HEISHI_02, GUARD_JOBS},
    {Place::STORE_MURABITO,
     {"CHOMIN", "NOUMIN", "RYOSHI", "SOURYO", "MAHOTSUKAI", "NEET", "RANBOMONO", "BARD", "TRAVELER", "PRINCE", "HIME",
      "RAVER", "SCHOLAR", "KAJIYA", "OUSAMA"}},
    {Place::MOB_FUNADAIKU_01, SHIPWRIGHT_JOBS},
    {Place::MOB_FUNADAIKU_02, SHIPWRIGHT_JOBS},
    {Place::MOB_MACHI_MUSUME, {"GIRL", "HIME", "TAVERN_GIRL", "BUTOKA", "FOURTUNE_TELLER", "QUEEN"}},
    {Place::MOB_SOURYO, PRIEST_JOBS},
    {Place::MOB_YOUHEI, GUARD_JOBS},
    {Place::MOB_MAHOTSUKAI, MAGE_JOBS},
    {Place::MOB_SENSHI, GUARD_JOBS},
    {Place::MOB_SHUFU,
     {"SHUFU", "GIRL", "HIME", "TAVERN_GIRL", "BUTOKA", "FOURTUNE_TELLER", "QUEEN", "CHOMIN", "NOUMIN", "HEISHI",
      "RYOSHI", "TRAVELER"}},
    {Place::MOB_CHORO,
     {"CHORO", "MAHOTSUKAI", "OUSAMA", "ALCHEMIST", "TRAVELER", "BARD", "ENGINEER", "PRINCE", "ARCHER", "CHOMIN",
      "NOUMIN", "RYOSHI"}},
    {Place::MOB_SAKABA_GIRL, {"TAVERN_GIRL", "SHUFU", "GIRL", "HIME", "BUTOKA", "FOURTUNE_TELLER", "QUEEN"}},
    {Place::MOB_KAJIYA,
     {"KAJIYA", "RANBOMONO", "FUNA_DAIKU", "DAIKU", "SENSHI", "NOUMIN", "RYOSHI", "SHONIN", "SAMURAI"}},
    {Place::MOB_CHILD, withJob(VILLAGER_JOBS, "CHILD")},
    {Place::MOB_ALCHEMIST, MAGE_JOBS},
    {Place::MOB_SWORDMAN, GUARD_JOBS},
};

// Holds two story places, HEISHI and SAMURAI, besides crowd places. A resident of any other place
// is not offered as a supporter. The order here is also the order of the candidates.
constexpr std::array SUPPORTER_PLACES{
    Place::HEISHI,     Place::SAMURAI,       Place::MOB_HEISHI_01, Place::MOB_HEISHI_02,
    Place::MOB_ARCHER, Place::MOB_SOURYO,    Place::MOB_YOUHEI,    Place::MOB_MAHOTSUKAI,
    Place::MOB_SENSHI, Place::MOB_ALCHEMIST, Place::MOB_SWORDMAN,
};

}  // namespace

int HitogataSaveId::getSaveId(std::string_view eventFile, int eventId) {
    const auto map = std::ranges::find(RESIDENT_MAPS, eventFile);
    // The file name must match a listed map exactly, extension included.
    if (map == RESIDENT_MAPS.end()) return NONE;
    for (const auto& [place, eventIds] : PLACES_ON_MAPS) {
        // The distance from the start of RESIDENT_MAPS picks the list for this map. For
        // town4_rude_lv2.event that is index 1, where character 11 is found in the list of NEET.
        if (contains(eventIds[map - RESIDENT_MAPS.begin()], eventId)) return place;
    }
    return NONE;
}

// Only suggests a place and does not reserve it, so a second call before the resident is recorded
// gives the same answer. The job must not be null, since its reference name is read without a
// check.
int HitogataSaveId::getAssinableSaveId(const Job* job) {
    const auto& residents = UserData::current().hitogataSelectHistories;
    // The map runs through its keys in ascending order, so the lowest place number wins. A SENSHI
    // gets MOB_HEISHI_01 first; once that is taken, the next choice is MOB_ARCHER, which also
    // accepts the job, and then MOB_HEISHI_02.
    for (const auto& [place, jobs] : CROWD_PLACES) {
        if (!residents.contains(place) && contains(jobs, job->refName)) return place;
    }
    return NONE;
}

std::vector<HitogataSelectHistory> HitogataSaveId::getCandidateSupporterHistory() {
    const auto& residents = UserData::current().hitogataSelectHistories;
    std::vector<HitogataSelectHistory> candidates;
    for (const int place : SUPPORTER_PLACES) {
        // Free places are skipped, so the result can be empty. The entries are copies, and
        // changing them does not alter the user record.
        if (residents.contains(place)) candidates.push_back(residents.at(place));
    }
    return candidates;
}

}  // namespace game
