/*
 * Holds, for each kind of character, the jobs that each of the six balls can give, and answers
 * lookups into that table. The path is from a raw id through jobTypeById, which checks it, to
 * getCandidateJob, which picks the cell by type and ball. The cells hold JobConstants, that is
 * bare ids, so building the table doesn't touch the job catalogue. The ids become Job pointers
 * only when a cell is asked for.
 */
#include "game/model/job/JobType.h"

#include <array>

#include "game/model/job/JobHolder.h"

namespace game {

namespace {

using JobsByBall = std::array<std::vector<JobConstant>, 6>;

/// Derives from the holder only to name the jobs briefly.
struct JobTypeTable : JobHolder {
    /// For each type, the jobs of the life, wind, water, earth, fire and rainbow ball.
    static const std::vector<JobsByBall>& rows() {
        // The rows must stand in the order of the JobType enumerators, because the enum's value is
        // the row number; the comment over each row is only a label. A new type needs a row at the
        // same position, or the types after it read the wrong jobs. In a row the position is the
        // ball, 0 to 5, and an empty list must stay as a placeholder so that later balls keep
        // their numbers. Names in the lists are JobHolder's constants, so MONSTER here is a job
        // and not the type.
        static const std::vector<JobsByBall> ROWS = {
            // ATTACKER
            {{{SENSHI},
              {BUTOKA, SWORDMAN, KNIGHT},
              {SAMURAI},
              {GORIRA, PIG},
              {MAGIC_SWORDMAN, DARK_SWORDMAN, TOTAL_FIGHTER, PALADIN, KAIZOKU},
              {HERO, DENSETSU_KEN}}},
            // ALLROUNDER
            {{{ARCHER, HEISHI},
              {TRAVELER, KNIGHT, MERCENARY},
              {PRINCE, ILLUSIONIST},
              {DRAGON, DORAKYURA},
              {MAGIC_SWORDMAN, PALADIN, NINJA, DRAGON_KNIGHT, BOKENSHA},
              {HERO, KENJA}}},
            // SHOOTER
            {{{MAHOTSUKAI, BARD},
              {PRINCE, CHORO, SCHOLAR},
              {ALCHEMIST, OUSAMA, ILLUSIONIST},
              {CAT, FISH, GHOST, DORAKYURA},
              {ELEMENTAL_FIRE, ELEMENTAL_ICE, ELEMENTAL_SPARK, ELEMENTAL_WIND, DARK_MAGICIAN, HOLY_MAGICIAN, WORK_KING},
              {KENJA, ELEMENTAL_FIRE_PLUS, ELEMENTAL_ICE_PLUS, ELEMENTAL_SPARK_PLUS, ELEMENTAL_WIND_PLUS}}},
            // HEALER
            {{{SOURYO, BARD},
              {HIME, WHITE_MAGICIAN},
              {FOURTUNE_TELLER, QUEEN},
              {USHI},
              {HOLY_MAGICIAN, DIVA},
              {KENJA, DENSETSU_TUE, DENSETSU_TATE}}},
            // BANAL_MAN
            {{{CHOMIN, NOUMIN, RYOSHI}, {SHONIN, FUNA_DAIKU, CHORO}, {DAIKU, KAJIYA}, {DOG, CAT}, {}, {}}},
            // BANAL_WOMAN
            {{{GIRL, SHUFU, TAVERN_GIRL}, {GIRL, SHUFU, TAVERN_GIRL}, {FOURTUNE_TELLER}, {DOG, CAT}, {}, {}}},
            // WOMAN
            {{{GIRL, SHUFU, TAVERN_GIRL},
              {BUTOKA, HIME},
              {FOURTUNE_TELLER, QUEEN, FAIRY},
              {CAT, FISH, FAIRY},
              {HOLY_MAGICIAN, DIVA, FAIRY},
              {}}},
            // MONSTER
            {{{SLIME},
              {MONSTER},
              {GAIKOTSU},
              {KAKASHI, ZOMBIE, DORAKYURA, GHOST, DRAGON, ONION},
              {DRAGON_KNIGHT, ONION_KNIGHT},
              {}}},
            // DEMON
            {{{MAHOTSUKAI},
              {MONSTER, BLACK_MAGICIAN},
              {ALCHEMIST},
              {GHOST, DORAKYURA},
              {DARK_MAGICIAN, DARK_SWORDMAN},
              {KENJA, DENSETSU_TUE}}},
            // IKEMEN
            {{{SENSHI, SOURYO, BARD},
              {TRAVELER, SWORDMAN, MERCENARY, PRINCE, SCHOLAR},
              {SAMURAI, ALCHEMIST, ENGINEER},
              {DORAKYURA, DOG, CAT},
              {BOKENSHA, MAGIC_SWORDMAN, PALADIN},
              {HERO}}},
            // BIJIN
            {{{GIRL, TAVERN_GIRL}, {BUTOKA, HIME}, {FOURTUNE_TELLER, QUEEN}, {CAT, FAIRY}, {DIVA, FAIRY}, {KENJA}}},
            // SMART
            {{{SOURYO, MAHOTSUKAI},
              {CHORO, SCHOLAR},
              {FOURTUNE_TELLER, ALCHEMIST, ENGINEER},
              {TURTLE, FISH, DORAKYURA},
              {HOLY_MAGICIAN, DARK_MAGICIAN},
              {KENJA}}},
            // OMOSHIRO
            {{{SHOWMAN},
              {SHOWMAN, RAVER},
              {SHOWMAN, HORA_OJISAN},
              {MONKEY, NOMI, ONION},
              {ONION_KNIGHT, IMPERSONATOR},
              {}}},
            // WARU
            {{{RANBOMONO},
              {MERCENARY},
              {GOKUDO, TOUZOKU, ILLUSIONIST},
              {DORAKYURA, GHOST},
              {DARK_SWORDMAN, DAIKAITOU},
              {}}},
            // KUZU
            {{{NEET}, {RAVER}, {HORA_OJISAN}, {HORA_OJISAN, ONION}, {DENPA, ONION_KNIGHT, DAIKAITOU}, {}}},
            // HIGH_CLASS_MAN
            {{{PRINCE}, {PRINCE}, {OUSAMA}, {OUSAMA}, {WORK_KING}, {HERO}}},
            // HIGH_CLASS_WOMAN
            {{{HIME}, {HIME}, {QUEEN}, {QUEEN}, {DIVA, WORK_KING}, {KENJA}}},
            // FIRE
            {{{RED_MAGICIAN}, {RED_MAGICIAN}, {RED_MAGICIAN}, {DRAGON}, {ELEMENTAL_FIRE}, {ELEMENTAL_FIRE_PLUS}}},
            // ICE
            {{{BLUE_MAGICIAN}, {BLUE_MAGICIAN}, {BLUE_MAGICIAN}, {DORAKYURA}, {ELEMENTAL_ICE}, {ELEMENTAL_ICE_PLUS}}},
            // WIND
            {{{GREEN_MAGICIAN},
              {GREEN_MAGICIAN},
              {GREEN_MAGICIAN},
              {GREEN_MAGICIAN},
              {ELEMENTAL_WIND},
              {ELEMENTAL_WIND_PLUS}}},
            // SPARK
            {{{YELLOW_MAGICIAN},
              {YELLOW_MAGICIAN},
              {YELLOW_MAGICIAN},
              {YELLOW_MAGICIAN},
              {ELEMENTAL_SPARK},
              {ELEMENTAL_SPARK_PLUS}}},
        };
        // Built once, on the first call. References into it stay valid from then on.
        return ROWS;
    }
};

}  // namespace

// The number of rows sets the range, so with 21 rows the ids 0 to 20 are types, while -1 and 21
// give nothing. Since the table decides, an enumerator without a row is refused as well.
std::optional<JobType> jobTypeById(int id) {
    if (id < 0 || id >= std::ssize(JobTypeTable::rows())) return std::nullopt;
    return static_cast<JobType>(id);
}

// For ATTACKER and ball 1 this gives BUTOKA, SWORDMAN and KNIGHT. For BANAL_MAN and ball 4 the
// cell is empty and the result is nullopt, so a vector that is returned holds at least one job.
std::optional<std::vector<const Job*>> getCandidateJob(JobType type, int ballId) {
    // The type is used as an index without a check, so it has to be a real enumerator, such as
    // jobTypeById returns. The ball is checked: at throws std::out_of_range outside 0 to 5.
    const std::vector<JobConstant>& listed = JobTypeTable::rows()[static_cast<int>(type)].at(ballId);
    if (listed.empty()) return std::nullopt;
    // Copying into a vector of pointers converts each constant, which looks it up in the catalogue
    // and throws FormatError when the id is missing there.
    return std::vector<const Job*>(listed.begin(), listed.end());
}

}  // namespace game
