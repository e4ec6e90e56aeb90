/*
 * Turns rows of text cells into members, enemy parties and changed enemy records. Jobs, skills,
 * states and enemy names are looked up in the game's own data, and numeric cells go through
 * `integerOf`, which gives 0 for anything that is no plain number. Members and parties are
 * returned to the caller, while the overrides are written straight into the master's records.
 */
#include "game/scenes/battle_test/TestTables.h"

#include <charconv>

#include "game/model/battler/StateInfoHolder.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHelper.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/service/MasterService.h"
#include "game/service/diagnose/DiagnoseService.h"

namespace game {
namespace {

constexpr std::size_t OVERRIDE_HEADER_ROWS = 3;
// These follow from the lists in `overrideEnemy`: 15 parameters from cell 24 end at 38, and 17
// tolerances from cell 39 end at 55. A field added there must raise the number here.
constexpr std::size_t CELLS_UP_TO_PARAMETERS = 38;
constexpr std::size_t CELLS_UP_TO_TOLERANCES = 55;

/// A cell is a number only as a whole, in decimal digits with a sign and a fraction if need be; the fraction is cut.
/// Any other cell ("", "12abc", "1e2", " 12", "0x10") reads 0.
int integerOf(std::string_view cell) {
    // The sign is taken off first because `from_chars` accepts no plus. For "-12.9" it parses
    // 12.9, puts the minus back and cuts to -12.
    const bool isSigned = cell.starts_with('+') || cell.starts_with('-');
    const std::string_view digits = cell.substr(isSigned ? 1 : 0);
    // Nor "inf" or "nan", which the parser would take.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return 0;
    double value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value, std::chars_format::fixed);
    // Parsing stops at the first character that does not fit: "12abc" yields 12 with `end` at the
    // "a", and is refused.
    if (error != std::errc{} || end != last) return 0;
    return toInt32(cell.starts_with('-') ? -value : value);
}

// `firstCell` counts from 1, so 4 starts at row[3]. The length of the row is not checked here; the
// caller must have done so.
void readIntegers(const CsvLoader::Row& row, std::size_t firstCell, std::initializer_list<int*> fields) {
    for (int* field : fields) *field = integerOf(row[firstCell++ - 1]);
}

// An empty number cell writes 0 over the master's value. Only the state and the super skill stay
// as they were when their own cell is empty.
void overrideEnemy(EnemyInfo& enemy, const CsvLoader::Row& row) {
    enemy.name = row[1];
    enemy.textureName = row[2];
    readIntegers(row, 4, {&enemy.exp, &enemy.money});
    enemy.masterPoint = integerOf(row[5]);
    readIntegers(row, 7,
                 {&enemy.shadowWidth, &enemy.shadowHeight, &enemy.shadowOffsetX, &enemy.shadowOffsetY, &enemy.offsetX,
                  &enemy.offsetY, &enemy.floatingY, &enemy.attackAnimeTypeId});
    if (!row[14].empty()) enemy.addStateInfoWithAttack = StateInfoHolder::getByName(row[14]);
    readIntegers(row, 16, {&enemy.addStateTurnWithAttack, &enemy.addStateRateWithAttack});
    // Null for a skill of another kind, which leaves the master's super skill in place.
    const auto* superSkill = dynamic_cast<const SkillUse*>($master().getSkillById(integerOf(row[17])));
    if (superSkill && !row[17].empty()) enemy.superSkill = superSkill;
    readIntegers(row, 19, {&enemy.superSkillUseTurn, &enemy.superSkillInterval, &enemy.superSkillCounterAbilityId});

    BattlerParameters& p = enemy.parameters;
    readIntegers(
        row, 24,
        {&p.maxHp, &p.maxSp, &p.physicalAttack, &p.physicalDefense, &p.magicalAttack, &p.magicalDefense, &p.speed,
         &p.hit, &p.avoid, &p.reduceFire, &p.reduceIce, &p.reduceSpark, &p.reduceWind, &p.reduceDark, &p.reduceLight});
    // A row of 38 to 54 cells is accepted and leaves the tolerances as they were.
    if (row.size() < CELLS_UP_TO_TOLERANCES) return;
    Tolerance& t = enemy.tolerance;
    readIntegers(
        row, 39,
        {&t.burn(), &t.frostbite(), &t.blind(), &t.sleep(), &t.confuse(), &t.silence(), &t.disablePose(), &t.fire(),
         &t.ice(), &t.spark(), &t.wind(), &t.dark(), &t.light(), &t.death, &t.curse, &t.steal, &t.blast});
}

}  // namespace

MemberList readTestMembers(const std::vector<CsvLoader::Row>& rows) {
    MemberList members;
    // The limit counts rows, not members: one whose job is unknown still uses up a place.
    for (const CsvLoader::Row& row : rows | std::views::take(UserData::MEMBER_PER_PARTY)) {
        const Job* job = row.empty() ? nullptr : JobHelper::getJobByName(row[0]);
        if (!job) continue;
        const int level = row.size() > 1 ? integerOf(row[1]) : 0;
        const MemberPtr member = DiagnoseService::current().debugCreate(job->displayName, job, std::max(level, 1));
        for (const std::string& entry : row | std::views::drop(2)) {
            // "NAME/3" passes 3 to `learnSkill`, and "NAME" alone passes 1, as `substr` up to
            // `npos` takes the whole cell.
            const std::size_t slash = entry.find('/');
            if (const Skill* skill = $master().getSkillByName(entry.substr(0, slash)))
                member->learnSkill(skill, slash == entry.npos ? 1 : integerOf(entry.substr(slash + 1)));
        }
        members.push_back(member);
    }
    return members;
}

std::vector<EnemyPartyInfo> readTestEnemyParties(const std::vector<CsvLoader::Row>& rows) {
    std::vector<EnemyPartyInfo> parties;
    for (const CsvLoader::Row& row : rows) {
        EnemyPartyInfo party;
        for (const std::string& name : row) {
            // A name given twice adds its id twice.
            if (const EnemyInfo* enemy = $master().getEnemyByName(name))
                party.enemyInfoIds.push_back(integerOf(enemy->id));
        }
        // A row without a known enemy makes no party, so no battle is set up against nobody.
        if (!party.enemyInfoIds.empty()) parties.push_back(std::move(party));
    }
    return parties;
}

void overrideEnemies(const std::vector<CsvLoader::Row>& rows) {
    for (const CsvLoader::Row& row : rows | std::views::drop(OVERRIDE_HEADER_ROWS)) {
        // The length is tested before a cell is read, as `overrideEnemy` indexes up to cell 38
        // unchecked. An id that is no number reads 0 and skips the row.
        const int id = row.size() < CELLS_UP_TO_PARAMETERS ? 0 : integerOf(row[0]);
        // The game itself never changes a master record, which is why they are handed out as constants.
        if (const EnemyInfo* enemy = id == 0 ? nullptr : $master().getEnemyById(id))
            overrideEnemy(const_cast<EnemyInfo&>(*enemy), row);
    }
}

}  // namespace game
