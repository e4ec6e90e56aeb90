/*
 * Turns a fixed list of recipes, written with job constants and bare skill ids, into Evolution
 * objects and answers lookups on them. The first call that needs the table builds it through
 * single<EvolutionTable>(), and the skill ids are resolved on the way. A recipe's position becomes
 * its id, which getById uses as an index. The lookups hand out pointers into that one table, while
 * the question whether a recipe is offered goes to the current UserData's flags at each call and
 * is not stored.
 */
#include "game/model/evolution/EvolutionHolder.h"

#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHolder.h"
#include "game/model/record/UserData.h"
#include "platform/core/Runtime.h"

namespace game {

namespace {

// Positions in RecipeBook::recipes(), counted from 0: HERO is the nineteenth entry and KENJA the
// twentieth. A recipe inserted or removed before them would make HERO() and KENJA() return the
// wrong one.
constexpr int HERO_RECIPE_ID = 18;
constexpr int KENJA_RECIPE_ID = 19;

// The written form of an Evolution. The designated initializers below must follow the order of
// these fields. A list that is left out stays empty: IMPERSONATOR gives no knowledge, and DENPA
// neither skills nor knowledge.
struct Recipe {
    // Keeps a job and its count together, so that the parallel lists made from it in
    // buildEvolution have the same length.
    struct Material {
        JobConstant job;
        int count;
    };

    JobConstant job;
    std::vector<JobConstant> from;
    int gold;
    std::vector<Material> materials;
    // Active skills and abilities mixed; addSkill tells them apart. An id that is neither makes
    // the building of the whole table throw.
    std::vector<int> skillIds;
    std::vector<JobConstant> knowledge;
    // Flag 0 is always on, so only HERO and KENJA, which set this field, wait for a flag.
    int needFlag = 0;
};

/// Derives from the holder only to name the jobs briefly.
struct RecipeBook : JobHolder {
    /// A recipe's id is its position, and rewards refer to it: append only.
    static std::vector<Recipe> recipes() {
        // A job may have several recipes with different bases and materials: DARK_MAGICIAN is id 5
        // from MAHOTSUKAI or ILLUSIONIST, and id 6 from ALCHEMIST.
        return {
            {.job = MAGIC_SWORDMAN,
             .from = {SWORDMAN},
             .gold = 130000,
             .materials = {{MAHOTSUKAI, 2}, {SAMURAI, 2}, {FAIRY, 1}},
             .skillIds = {11017, 11001, 10019, 10022},
             .knowledge = {MAHOTSUKAI, SWORDMAN}},
            {.job = DARK_SWORDMAN,
             .from = {SENSHI},
             .gold = 130000,
             .materials = {{MONSTER, 3}, {BLACK_MAGICIAN, 1}, {FAIRY, 1}},
             .skillIds = {11027, 11004, 10051, 14004, 14039},
             .knowledge = {SENSHI, MONSTER}},
            {.job = PALADIN,
             .from = {KNIGHT},
             .gold = 130000,
             .materials = {{SOURYO, 3}, {WHITE_MAGICIAN, 1}, {FAIRY, 1}},
             .skillIds = {10048, 10054, 14005},
             .knowledge = {SOURYO, KNIGHT}},
            {.job = TOTAL_FIGHTER,
             .from = {BUTOKA},
             .gold = 130000,
             .materials = {{BUTOKA, 2}, {RANBOMONO, 1}, {GOKUDO, 1}, {FAIRY, 1}},
             .skillIds = {11018, 16005},
             .knowledge = {BUTOKA}},
            {.job = KAIZOKU,
             .from = {FUNA_DAIKU, MERCENARY},
             .gold = 130000,
             .materials = {{FUNA_DAIKU, 1}, {RYOSHI, 2}, {FISH, 2}, {FAIRY, 1}},
             .skillIds = {15009, 10049, 11021, 10008},
             .knowledge = {MERCENARY, FUNA_DAIKU}},
            {.job = DARK_MAGICIAN,
             .from = {MAHOTSUKAI, ILLUSIONIST},
             .gold = 130000,
             .materials = {{ALCHEMIST, 3}, {OUSAMA, 1}, {FAIRY, 1}},
             .skillIds = {10051, 10014, 10023, 14004, 14039},
             .knowledge = {ALCHEMIST, MAHOTSUKAI}},
            {.job = DARK_MAGICIAN,
             .from = {ALCHEMIST},
             .gold = 130000,
             .materials = {{MAHOTSUKAI, 2}, {OUSAMA, 2}, {FAIRY, 1}},
             .skillIds = {10051, 10014, 10023, 14004, 14039},
             .knowledge = {ALCHEMIST, MAHOTSUKAI}},
            {.job = HOLY_MAGICIAN,
             .from = {SOURYO, SCHOLAR},
             .gold = 130000,
             .materials = {{FOURTUNE_TELLER, 3}, {QUEEN, 1}, {FAIRY, 1}},
             .skillIds = {10002, 10054, 14005, 16006},
             .knowledge = {SOURYO, FOURTUNE_TELLER}},
            {.job = HOLY_MAGICIAN,
             .from = {FOURTUNE_TELLER},
             .gold = 130000,
             .materials = {{SOURYO, 2}, {QUEEN, 2}, {FAIRY, 1}},
             .skillIds = {10002, 10054, 14005, 16006},
             .knowledge = {SOURYO, FOURTUNE_TELLER}},
            {.job = BOKENSHA,
             .from = {TRAVELER, ARCHER},
             .gold = 150000,
             .materials = {{SAMURAI, 1}, {ALCHEMIST, 1}, {FOURTUNE_TELLER, 1}, {OUSAMA, 1}, {QUEEN, 1}, {FAIRY, 1}},
             .skillIds = {10002, 10014, 10028, 15015},
             .knowledge = {SAMURAI, ALCHEMIST, FOURTUNE_TELLER}},
            {.job = NINJA,
             .from = {SAMURAI},
             .gold = 180000,
             .materials = {{TOUZOKU, 1}, {ARCHER, 2}, {OUSAMA, 1}, {QUEEN, 1}, {FAIRY, 1}},
             .skillIds = {10057, 10058, 10059, 15005},
             .knowledge = {SAMURAI}},
            {.job = DAIKAITOU,
             .from = {TOUZOKU},
             .gold = 150000,
             .materials = {{ILLUSIONIST, 1}, {KAJIYA, 1}, {ENGINEER, 2}, {FAIRY, 1}},
             .skillIds = {16034},
             .knowledge = {TOUZOKU, ILLUSIONIST}},
            {.job = DIVA,
             .from = {BARD},
             .gold = 150000,
             .materials = {{BARD, 1}, {SHOWMAN, 1}, {RAVER, 1}, {HIME, 1}, {FAIRY, 1}},
             .skillIds = {11056, 11057, 11059},
             .knowledge = {BARD}},
            {.job = WORK_KING,
             .from = {OUSAMA},
             .gold = 500000,
             .materials = {{OUSAMA, 9}, {FAIRY, 1}},
             .skillIds = {10028, 10002, 11062},
             .knowledge = {OUSAMA}},
            {.job = DRAGON_KNIGHT,
             .from = {DRAGON},
             .gold = 200000,
             .materials = {{DRAGON, 2}, {KNIGHT, 2}, {FAIRY, 1}},
             .skillIds = {14006, 11064, 10014},
             .knowledge = {DRAGON, KNIGHT}},
            {.job = IMPERSONATOR,
             .from = {SHOWMAN},
             .gold = 200000,
             .materials = {{SHOWMAN, 3}, {ILLUSIONIST, 1}, {FAIRY, 1}},
             .skillIds = {16054}},
            {.job = ONION_KNIGHT,
             .from = {ONION},
             .gold = 130000,
             .materials = {{SWORDMAN, 2}, {SENSHI, 2}, {KNIGHT, 2}, {FAIRY, 1}},
             .knowledge = {ONION}},
            {.job = DENPA,
             .from = {HORA_OJISAN},
             .gold = 10000,
             .materials = {{HORA_OJISAN, 1}, {RAVER, 1}, {NEET, 1}, {FAIRY, 1}}},
            {.job = HERO,
             .from = {BOKENSHA, MAGIC_SWORDMAN, TOTAL_FIGHTER, DARK_SWORDMAN, PALADIN, NINJA, KAIZOKU},
             .gold = 2000000,
             .materials = {{BOKENSHA, 2}, {MAGIC_SWORDMAN, 2}, {PALADIN, 2}, {TOTAL_FIGHTER, 2}, {ANGEL, 1}},
             .skillIds = {11069, 10015, 14011},
             .knowledge = {TRAVELER, SAMURAI, FOURTUNE_TELLER, ALCHEMIST, BOKENSHA},
             .needFlag = FlagId::UNLOCK_HERO_AND_KENJA},
            {.job = KENJA,
             .from = {HOLY_MAGICIAN, DARK_MAGICIAN, DIVA, WORK_KING},
             .gold = 2000000,
             .materials = {{ELEMENTAL_FIRE, 1},
                           {ELEMENTAL_ICE, 1},
                           {ELEMENTAL_SPARK, 1},
                           {ELEMENTAL_WIND, 1},
                           {HOLY_MAGICIAN, 1},
                           {DARK_MAGICIAN, 1},
                           {IMPERSONATOR, 1},
                           {ANGEL, 1}},
             .skillIds = {10029, 10020, 16012},
             .knowledge = {SOURYO, MAHOTSUKAI, FOURTUNE_TELLER, ALCHEMIST, HOLY_MAGICIAN, DARK_MAGICIAN},
             .needFlag = FlagId::UNLOCK_HERO_AND_KENJA},
        };
    }
};

// Converts the job constants into what Evolution holds: Job pointers for the result, the bases and
// the materials, but plain ids for the knowledge.
Evolution buildEvolution(int id, const Recipe& recipe) {
    Evolution evolution{.id = id, .job = recipe.job, .needMoney = recipe.gold, .needFlag = recipe.needFlag};
    evolution.baseJobs.assign(recipe.from.begin(), recipe.from.end());
    // For MAGIC_SWORDMAN this gives the jobs MAHOTSUKAI, SAMURAI, FAIRY and the counts 2, 2, 1.
    // Both lists must grow in the same step, as only the index ties a count to its job.
    for (const auto& [job, count] : recipe.materials) {
        evolution.materialJobs.push_back(job);
        evolution.materialNums.push_back(count);
    }
    for (const int skillId : recipe.skillIds) evolution.addSkill(skillId);
    for (const JobConstant job : recipe.knowledge) evolution.knowledge.push_back(job.id);
    return evolution;
}

// The vector must not change once it is built: callers hold pointers to its elements, and growth
// could move them.
struct EvolutionTable {
    std::vector<Evolution> evolutions;

    EvolutionTable() {
        for (const Recipe& recipe : RecipeBook::recipes()) {
            // The size is read before the push, so the first recipe gets id 0 and the twentieth id
            // 19. That keeps the id equal to the index.
            evolutions.push_back(buildEvolution(static_cast<int>(evolutions.size()), recipe));
        }
    }
};

const std::vector<Evolution>& allEvolutions() {
    return single<EvolutionTable>().evolutions;
}

// Reads the flag afresh, so the answer can change during a game without a new table.
bool isOffered(const Evolution& evolution) {
    return UserData::current().gflags.get(evolution.needFlag);
}

}  // namespace

void EvolutionHolder::initialize() {
    // Asking for the instance is enough to build it. Done early, this brings out a bad skill id
    // here and not at the first lookup.
    single<EvolutionTable>();
}

// The eighteen recipes with flag 0 are in the list whatever the state of the game; HERO and KENJA
// follow once UNLOCK_HERO_AND_KENJA is on.
std::vector<const Evolution*> EvolutionHolder::getAvailableEvolutions() {
    std::vector<const Evolution*> offered;
    for (const Evolution& evolution : allEvolutions()) {
        if (isOffered(evolution)) offered.push_back(&evolution);
    }
    return offered;
}

// Compares jobs by address. HOLY_MAGICIAN yields two recipes, and a job that no recipe gives
// yields an empty list. With `checkFlag` false, recipes whose flag is still off are found too.
std::vector<const Evolution*> EvolutionHolder::getEvolutionByJob(const Job* job, bool checkFlag) {
    std::vector<const Evolution*> found;
    for (const Evolution& evolution : allEvolutions()) {
        if (evolution.job == job && (!checkFlag || isOffered(evolution))) found.push_back(&evolution);
    }
    return found;
}

// Null for an id outside the table, such as -1 or 20. std::ssize is signed, so the comparison with
// an int has no sign conversion.
const Evolution* EvolutionHolder::getById(int id) {
    return id >= 0 && id < std::ssize(allEvolutions()) ? &allEvolutions()[id] : nullptr;
}

// Does not look at the flag, so the recipe is returned even while it is not yet offered.
const Evolution* EvolutionHolder::HERO() {
    return getById(HERO_RECIPE_ID);
}

const Evolution* EvolutionHolder::KENJA() {
    return getById(KENJA_RECIPE_ID);
}

}  // namespace game
