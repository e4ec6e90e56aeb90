/*
 * Draws a creature's individuality and its rare ability from weighted tables, one pair of tables
 * for each ball number. abilitiesOfBall() finds the pair, a choicer is filled from one table, and
 * abilityAtSeed() reduces the seed to the table's total weight and looks the ability up in the
 * master data. Nothing here is random or remembered: the same seed, ball and master data give the
 * same ability. A rare ability has to pass its ball's divisor first. An empty result is an
 * ordinary outcome that callers have to expect.
 */
#include "game/service/diagnose/AbilityChoicers.h"

#include <span>

#include "game/model/ability/SkillAbility.h"
#include "game/service/MasterService.h"

namespace game {

namespace {

// Each entry is an ability's id, its weight and its level. Any change, even of the order, changes what names give.
constexpr Candidate LIFE_INDIVIDUALITIES[] = {
    {13032, 5, 1}, {13033, 5, 1}, {13034, 5, 1}, {13035, 5, 1}, {13036, 5, 1}, {13037, 5, 1}, {13038, 5, 1},
    {13039, 5, 1}, {13040, 5, 1}, {14026, 4, 1}, {14027, 4, 1}, {14029, 4, 1}, {14034, 4, 1}, {14035, 4, 1},
    {14037, 4, 1}, {16035, 3, 1}, {16036, 3, 1}, {16037, 8, 1}, {16040, 3, 1}, {16041, 3, 1}, {16042, 5, 1},
};

// An ability can stand here once for each level, and the weights then set the odds between the
// levels: 13032 weighs 4 at level 1 and 1 at level 2, so four of its five shares give level 1.
constexpr Candidate WIND_INDIVIDUALITIES[] = {
    {13032, 4, 1}, {13033, 4, 1}, {13034, 4, 1}, {13035, 4, 1}, {13036, 4, 1}, {13037, 4, 1}, {13038, 4, 1},
    {13039, 4, 1}, {13040, 4, 1}, {13032, 1, 2}, {13033, 1, 2}, {13034, 1, 2}, {13035, 1, 2}, {13036, 1, 2},
    {13037, 1, 2}, {13038, 1, 2}, {13039, 1, 2}, {13040, 1, 2}, {14026, 3, 1}, {14027, 3, 1}, {14029, 3, 1},
    {14026, 1, 2}, {14027, 1, 2}, {14029, 1, 2}, {14034, 3, 1}, {14035, 3, 1}, {14037, 3, 1}, {16035, 4, 1},
    {16036, 4, 1}, {16035, 2, 2}, {16036, 2, 2}, {16037, 5, 1}, {16037, 2, 2}, {16040, 5, 1}, {16041, 5, 1},
    {16042, 5, 1}, {16043, 2, 1}, {16044, 2, 1}, {16045, 2, 1}, {16046, 2, 1},
};

constexpr Candidate WATER_INDIVIDUALITIES[] = {
    {13032, 3, 1}, {13033, 3, 1}, {13034, 3, 1}, {13035, 3, 1}, {13036, 3, 1}, {13037, 3, 1}, {13038, 3, 1},
    {13039, 3, 1}, {13040, 3, 1}, {13032, 2, 2}, {13033, 2, 2}, {13034, 2, 2}, {13035, 2, 2}, {13036, 2, 2},
    {13037, 2, 2}, {13038, 2, 2}, {13039, 2, 2}, {13040, 2, 2}, {14026, 3, 2}, {14027, 3, 2}, {14029, 3, 2},
    {14028, 3, 2}, {14026, 2, 3}, {14027, 2, 3}, {14029, 2, 3}, {14028, 3, 3}, {14034, 3, 1}, {14035, 3, 1},
    {14037, 3, 1}, {14032, 3, 1}, {14033, 3, 1}, {16035, 4, 2}, {16036, 4, 2}, {16035, 4, 3}, {16036, 4, 3},
    {16037, 3, 1}, {16037, 3, 2}, {16040, 5, 1}, {16041, 5, 1}, {16042, 3, 1}, {16042, 3, 2}, {16043, 1, 1},
    {16043, 1, 2}, {16044, 1, 1}, {16044, 1, 1}, {16045, 2, 1}, {16051, 2, 1}, {16046, 2, 1},
};

constexpr Candidate EARTH_INDIVIDUALITIES[] = {
    {13032, 3, 1}, {13033, 3, 1}, {13034, 3, 1}, {13035, 3, 1}, {13036, 3, 1}, {13037, 3, 1}, {13038, 3, 1},
    {13039, 3, 1}, {13040, 3, 1}, {13032, 2, 2}, {13033, 2, 2}, {13034, 2, 2}, {13035, 2, 2}, {13036, 2, 2},
    {13037, 2, 2}, {13038, 2, 2}, {13039, 2, 2}, {13040, 2, 2}, {14026, 3, 2}, {14027, 3, 2}, {14029, 3, 2},
    {14028, 3, 2}, {14026, 2, 3}, {14027, 2, 3}, {14029, 2, 3}, {14028, 3, 3}, {14034, 3, 1}, {14035, 3, 1},
    {14037, 3, 1}, {14032, 3, 1}, {14033, 3, 1}, {16035, 4, 2}, {16036, 4, 2}, {16035, 4, 3}, {16036, 4, 3},
    {16037, 3, 1}, {16037, 3, 2}, {16040, 5, 1}, {16041, 5, 1}, {16042, 3, 1}, {16042, 3, 2}, {16043, 1, 1},
    {16043, 1, 2}, {16044, 1, 1}, {16044, 1, 2}, {16051, 2, 1}, {16045, 2, 1}, {16039, 4, 1}, {16039, 2, 2},
    {16039, 1, 3}, {16046, 2, 1}, {16053, 4, 1},
};

// Two rows of BALL_ABILITIES use this table, so an edit changes both balls. 16035 weighs 4, 3, 2
// and 1 at levels 3 to 6, which leaves level 6 one of its ten shares.
constexpr Candidate FIRE_INDIVIDUALITIES[] = {
    {13032, 3, 1}, {13033, 3, 1}, {13034, 3, 1}, {13035, 3, 1}, {13036, 3, 1}, {13037, 3, 1}, {13038, 3, 1},
    {13039, 3, 1}, {13040, 3, 1}, {13032, 2, 2}, {13033, 2, 2}, {13034, 2, 2}, {13035, 2, 2}, {13036, 2, 2},
    {13037, 2, 2}, {13038, 2, 2}, {13039, 2, 2}, {13040, 2, 2}, {14026, 4, 2}, {14027, 4, 2}, {14029, 4, 2},
    {14028, 4, 2}, {14026, 3, 3}, {14027, 3, 3}, {14029, 3, 3}, {14028, 3, 3}, {14026, 2, 4}, {14027, 2, 4},
    {14029, 2, 4}, {14028, 3, 4}, {14034, 3, 1}, {14035, 3, 1}, {14037, 3, 1}, {14032, 3, 1}, {14033, 3, 1},
    {16035, 4, 3}, {16036, 4, 3}, {16035, 3, 4}, {16036, 3, 4}, {16035, 2, 5}, {16036, 2, 5}, {16035, 1, 6},
    {16036, 1, 6}, {16037, 3, 1}, {16037, 3, 2}, {16038, 2, 1}, {16038, 2, 2}, {16040, 5, 1}, {16041, 5, 1},
    {16042, 1, 1}, {16042, 2, 2}, {16042, 2, 3}, {16043, 1, 1}, {16043, 1, 2}, {16043, 1, 3}, {16044, 2, 1},
    {16044, 1, 2}, {16044, 1, 3}, {16045, 2, 1}, {16045, 1, 2}, {16039, 6, 1}, {16039, 4, 2}, {16039, 2, 3},
    {16039, 1, 4}, {16039, 1, 5}, {16051, 2, 1}, {16046, 3, 1}, {16053, 4, 1},
};

// The rare tables name no level, so Candidate's default stands. Diagnosis::teachRareAbility()
// passes on only the skill.
constexpr Candidate LIFE_RARE_ABILITIES[] = {
    {16018, 5}, {16000, 5}, {16001, 5}, {16006, 5}, {14000, 5}, {14001, 5}, {14002, 5},
};

constexpr Candidate WIND_RARE_ABILITIES[] = {
    {16018, 5}, {16000, 5}, {16001, 5}, {16006, 5}, {14000, 5}, {14001, 5}, {14002, 5}, {14003, 5},
    {15004, 5}, {16050, 3}, {15007, 3}, {16009, 3}, {16015, 3}, {16016, 3}, {16017, 3},
};

constexpr Candidate WATER_RARE_ABILITIES[] = {
    {16018, 5}, {16000, 5}, {16001, 5}, {16006, 5}, {14000, 5}, {14001, 5}, {14002, 5}, {14003, 5},
    {15004, 5}, {16050, 5}, {15007, 5}, {16009, 5}, {16015, 5}, {16016, 5}, {16017, 5}, {15009, 3},
    {16005, 3}, {15015, 3}, {15005, 3}, {15000, 3}, {15001, 3}, {15002, 3}, {15003, 3}, {15006, 3},
};

constexpr Candidate EARTH_RARE_ABILITIES[] = {
    {16018, 3}, {16000, 5}, {16001, 5}, {16006, 5}, {14000, 3}, {14001, 3}, {14002, 3}, {14003, 3}, {14004, 3},
    {15004, 5}, {16050, 5}, {15007, 5}, {16009, 5}, {16015, 5}, {16016, 5}, {16017, 5}, {15009, 4}, {16005, 4},
    {15015, 4}, {15005, 4}, {15000, 4}, {15001, 4}, {15002, 4}, {15003, 4}, {15006, 4},
};

constexpr Candidate FIRE_RARE_ABILITIES[] = {
    {16018, 3}, {16000, 5}, {16001, 5}, {16006, 5}, {14000, 2}, {14001, 2}, {14002, 2}, {14003, 2},
    {14004, 2}, {14005, 2}, {14006, 1}, {14007, 1}, {14008, 1}, {14009, 1}, {14010, 1}, {14011, 1},
    {15004, 5}, {16050, 5}, {15007, 5}, {16009, 5}, {16015, 5}, {16016, 5}, {16017, 5}, {15009, 4},
    {16005, 4}, {15015, 4}, {15005, 4}, {15000, 4}, {15001, 4}, {15002, 4}, {15003, 4}, {15006, 4},
    {16008, 4}, {15008, 2}, {15014, 1}, {16052, 1}, {16012, 1},
};

constexpr Candidate RAINBOW_RARE_ABILITIES[] = {
    {16000, 5}, {16001, 5}, {16006, 5}, {14006, 2}, {14007, 2}, {14008, 2}, {14009, 2}, {14010, 2},
    {14011, 2}, {15004, 5}, {16050, 5}, {15007, 5}, {16009, 5}, {16015, 5}, {16016, 5}, {16017, 5},
    {15009, 4}, {16005, 4}, {15015, 4}, {15005, 4}, {15000, 4}, {15001, 4}, {15002, 4}, {15003, 4},
    {15006, 4}, {16008, 4}, {15008, 3}, {15014, 2}, {16052, 2}, {16012, 2},
};

// The spans only point at the tables above, which live as long as the program. The defaults
// describe a ball that offers nothing.
struct BallAbilities {
    std::span<const Candidate> individualities;
    std::span<const Candidate> rareAbilities;
    int rareDivisor = 1;  ///< only seeds that it divides give a rare ability
};

// The row number is the ball number, so the order of the rows matters. A larger divisor makes rare
// abilities rarer: of the seeds 0 to 65535, 45 divides 1457 and 11 divides 5958.
constexpr BallAbilities BALL_ABILITIES[] = {
    {LIFE_INDIVIDUALITIES, LIFE_RARE_ABILITIES, 45},   {WIND_INDIVIDUALITIES, WIND_RARE_ABILITIES, 32},
    {WATER_INDIVIDUALITIES, WATER_RARE_ABILITIES, 32}, {EARTH_INDIVIDUALITIES, EARTH_RARE_ABILITIES, 18},
    {FIRE_INDIVIDUALITIES, FIRE_RARE_ABILITIES, 32},   {FIRE_INDIVIDUALITIES, RAINBOW_RARE_ABILITIES, 11},
};

// A number outside the table gives empty spans and the divisor 1, so choiceRareSkill() can still
// take its remainder without dividing by zero.
BallAbilities abilitiesOfBall(int ballId) {
    return ballId >= 0 && ballId < std::ssize(BALL_ABILITIES) ? BALL_ABILITIES[ballId] : BallAbilities{};
}

std::optional<LearnedAbility> abilityAtSeed(const WeightedRandomChoicer<Candidate>& table, int seed) {
    // This has to come before the remainder, which would divide by zero for an empty table.
    if (table.sumWeight() == 0) return std::nullopt;
    const Candidate entry = table.get(seed % table.sumWeight());
    // The cast gives null for a skill of another kind as well as for a null skill, and both end as
    // no ability.
    const auto* ability = dynamic_cast<const SkillAbility*>($master().getSkillById(entry.data));
    return ability ? std::optional(LearnedAbility(ability, entry.level)) : std::nullopt;
}

}  // namespace

// The field named rare is the weight. The whole entry goes in, so the level stays with its weight,
// and equal ids at different levels are separate draws.
IndividualChoicer::IndividualChoicer(int ballId) {
    for (const Candidate& entry : abilitiesOfBall(ballId).individualities) add(entry, entry.rare);
}

RareSkillChoicer::RareSkillChoicer(int ballId) {
    for (const Candidate& entry : abilitiesOfBall(ballId).rareAbilities) add(entry, entry.rare);
}

// On ball 0 the weights add up to 94, so seed 1000 looks up 1000 % 94 = 60.
std::optional<LearnedAbility> choiceIndividual(int seed, int ballId) {
    return abilityAtSeed(IndividualChoicer(ballId), seed);
}

std::optional<LearnedAbility> choiceRareSkill(int seed, int ballId) {
    // The same seed takes the test and then makes the draw. On ball 0, seed 100 stops here because
    // 100 % 45 = 10, while seed 90 goes on and looks up 90 % 35 = 20, 35 being that table's total
    // weight. Seed 0 passes on every ball.
    if (seed % abilitiesOfBall(ballId).rareDivisor != 0) return std::nullopt;
    return abilityAtSeed(RareSkillChoicer(ballId), seed);
}

}  // namespace game
