/*
 * Sets up a bare fight for tests of the rules: small master tables, fighters with round numbers,
 * and the global state that a battle reads. Skills and enemy records that a test defines belong to
 * the fixture, while the parties and the stage in play sit in global services and refer to them. A
 * test loads its tables first, then makes fighters, and then calls startBattle.
 */
#include "support/rules/FighterTest.h"

#include <set>

#include "game/model/enemy/EnemyPartyInfo.h"
#include "game/model/stage/StageState.h"
#include "game/service/MasterService.h"
#include "platform/core/Json.h"
#include "support/rules/SourceJobs.h"

namespace game {
namespace {

Json tableOfRows(const std::vector<MasterRow>& rows) {
    // Starting with one column gives even a table without rows a header. The set sorts the columns
    // and drops repeats, so rows {b, a} and {c} share the header a, b, c, lb1:type.
    std::set<std::string> columns{"lb1:type"};
    for (const MasterRow& row : rows) {
        for (const auto& [column, cell] : row.cells()) columns.insert(column);
    }
    Json table = Json::array({Json(columns)});
    for (const MasterRow& row : rows) {
        Json& cells = table.emplace_back(Json::array());
        for (const std::string& column : columns) {
            cells.push_back(row[column].isNumber() ? Json(row[column].toNumber()) : Json(row[column].toText()));
        }
    }
    return table;
}

}  // namespace

FighterTest::FighterTest() {
    useSourceJobs();
}

FighterTest::~FighterTest() {
    // This body runs before the members are destroyed, so the parties are let go while the skills
    // and enemy records still exist.
    $battle().memberParty = nullptr;
    $battle().enemyParty = nullptr;
}

void FighterTest::loadMaster(const std::map<std::string, std::vector<MasterRow>>& tables) {
    Json master;
    // The listed tables start out as a header alone; those that the test gives then replace them.
    for (const char* name :
         {"SkillAbilityTolerance", "SkillAbilityParameterChange", "SkillAbilityOther", "SkillMagic", "SkillWaza",
          "SkillPose", "SkillAbilityTriggered", "EnemyInfo", "Stage", "DailySaleInfo"}) {
        master[name] = tableOfRows({});
    }
    for (const auto& [name, rows] : tables) master[name] = tableOfRows(rows);
    $master().parseJson(master);
}

LearnedAbility FighterTest::otherAbility(const char* type, double value) {
    return LearnedAbility(define<SkillAbilityOther>({{"AbilityOtherType", type}, {"1", value}}));
}

MemberPtr FighterTest::makeMember(const Job* job) {
    MemberPtr member = Member::create("たろう", job, 1);
    member->nakedParameters = {};
    member->nakedParameters.addByDigit(100);
    // Refreshing carries the new naked parameters over, so it has to come before the healing.
    member->refreshParameters();
    member->healAll();
    return member;
}

MemberPtr FighterTest::addToRoster(const Job* job) {
    MemberPtr member = makeMember(job);
    UserData::current().addMember(member, false, true);
    return member;
}

EnemyInfo& FighterTest::defineEnemy(int id) {
    const EnemyInfo info{.id = std::to_string(id), .name = "スライム", .parameters = {.maxHp = 100, .maxSp = 100}};
    // Each record has its own allocation, so references handed out earlier survive the growth of
    // the vector.
    return *_enemyInfos.emplace_back(std::make_unique<EnemyInfo>(info));
}

Stage& FighterTest::playStage() {
    UserData::current().currentStageState = std::make_shared<StageState>(&_stage);
    return _stage;
}

void FighterTest::startBattle(const MemberList& members, const EnemyList& enemies) {
    const EnemyPartyInfo nobody;
    $battle().memberParty = std::make_shared<MemberParty>(members);
    $battle().enemyParty = std::make_shared<EnemyParty>(&nobody, 1);
    for (const EnemyPtr& enemy : enemies) $battle().enemyParty->addEnemy(enemy);
    $battle().turn = 1;
}

}  // namespace game
