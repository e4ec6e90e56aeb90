/*
 * Turns a row of master data into an enemy record and works out whom that enemy can call for help.
 * `parse` fills the plain fields first, then the looks, the attacks and the numbered slots,
 * resolving skill and item numbers into pointers or ids as it goes. The friend lists are computed
 * on demand: one method gives the direct friends, and another follows them recursively through the
 * master data.
 */
#include "game/model/enemy/EnemyInfo.h"

#include <algorithm>

#include "game/model/ability/SkillAbility.h"
#include "game/model/battler/StateInfoHolder.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/item/ItemInfo.h"
#include "game/model/master/MasterRow.h"
#include "game/service/MasterService.h"

namespace game {

namespace {

constexpr int ENEMY_SLOT_COUNT = 6;
constexpr int CALL_BEST_FRIEND_SKILL_ID = 11052;

const MasterCell& slotCell(const MasterRow& row, const char* prefix, int slot) {
    return row[prefix + std::to_string(slot)];
}

// The slot number is appended to each prefix, so slot 2 reads "la:2" and "ll:2" for an ability and
// its level, "bc:b2" and "bc:w2" for a behaviour and its weight, "d:i2" and "d:r2" for a drop. The
// three parts are independent: a slot may fill one and leave the others out.
void parseEnemySlot(EnemyInfo& info, const MasterRow& row, int slot) {
    const auto number = [&](const char* prefix) { return slotCell(row, prefix, slot).toInt(); };
    // The cast also drops a number that names a skill of another kind.
    if (const auto* ability = dynamic_cast<const SkillAbility*>($master().getSkillById(number("la:")))) {
        info.abilities.emplace_back(ability, number("ll:"));
    }
    if (const Behavior* behavior = $master().getBehaviorById(number("bc:b"))) {
        info.behaviorCandidates.push_back({number("bc:w"), behavior});
    }
    if (const ItemInfo* item = $master().getItemInfoById(number("d:i"))) {
        info.dropItems.push_back({item->id, number("d:r")});
    }
}

void parseEnemyLooks(EnemyInfo& info, const MasterRow& row) {
    row.read("textureName", info.textureName);
    row.read("shadowWidth", info.shadowWidth);
    row.read("shadowHeight", info.shadowHeight);
    row.read("shadowOffsetX", info.shadowOffsetX);
    row.read("shadowOffsetY", info.shadowOffsetY);
    row.read("offsetX", info.offsetX);
    row.read("offsetY", info.offsetY);
    row.read("floatingY", info.floatingY);
    row.read("noShadow", info.noShadow);
    row.read("attackAnimeTypeId", info.attackAnimeTypeId);
}

void parseEnemyAttacks(EnemyInfo& info, const MasterRow& row) {
    info.addStateInfoWithAttack = StateInfoHolder::getByName(row["addStateInfoWithAttack"].toText());
    row.read("addStateTurnWithAttack", info.addStateTurnWithAttack);
    row.read("addStateRateWithAttack", info.addStateRateWithAttack);
    // Stays null when the number names no `SkillUse`, and `Enemy` then never uses a super skill.
    info.superSkill = dynamic_cast<const SkillUse*>($master().getSkillById(row["superSkill"].toInt()));
    row.read("superSkillUseTurn", info.superSkillUseTurn);
    row.read("superSkillInterval", info.superSkillInterval);
    row.read("superSkillCounterAbilityId", info.superSkillCounterAbilityId);
    // An unknown role name keeps the default, ALLROUNDER, so `role` is not overwritten with null.
    if (const BattlerRole* role = BattlerRole::getByName(row["role"].toText())) info.role = role;
}

/// `path` holds the records whose lists are being walked, so that a circle of friends ends.
std::vector<int> walkFriends(const EnemyInfo& info, int startId, std::vector<const EnemyInfo*> path) {
    // `path` is passed by value, so each branch of the walk has its own copy and siblings don't
    // block one another.
    path.push_back(&info);
    std::vector<int> ids = info.getCallableFriendsCandidates();
    // The list grows while it is walked, hence the index: an iterator could be invalidated by
    // `push_back`. If 1 calls 2, 2 calls 3 and 3 calls 1, the walk from 1 returns 2, 3, 1. The
    // start id is kept in the result, but the walk ends on reaching it.
    for (size_t next = 0; next < ids.size() && ids[next] != startId; ++next) {
        const EnemyInfo* called = $master().getEnemyById(ids[next]);
        // A skipped id stays in the list; only its own friends are not followed.
        if (!called || std::ranges::count(path, called) > 0) continue;
        for (const int id : walkFriends(*called, startId, path)) {
            if (std::ranges::count(ids, id) == 0) ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace

EnemyInfo EnemyInfo::parse(const MasterRow& row) {
    EnemyInfo info;
    row.read("id", info.id);
    row.read("name", info.name);
    row.read("exp", info.exp);
    row.read("money", info.money);
    row.read("bestFriend", info.bestFriend);
    info.parameters = BattlerParameters::parse(row, "bp:");
    info.tolerance = Tolerance::parse(row, "t:");
    parseEnemyLooks(info, row);
    parseEnemyAttacks(info, row);
    for (int slot = 0; slot < ENEMY_SLOT_COUNT; ++slot) parseEnemySlot(info, row, slot);
    return info;
}

// Type 1 is JUMP and 2 is FLY; any other number, such as 7, falls back to NORMAL.
AttackAnimeType EnemyInfo::attackAnimeType() const {
    const auto type = static_cast<AttackAnimeType>(attackAnimeTypeId);
    return type == AttackAnimeType::JUMP || type == AttackAnimeType::FLY ? type : AttackAnimeType::NORMAL;
}

// Compares addresses, not contents, so the skill must be the very object that the master data
// hold.
bool EnemyInfo::hasBeharivorCandidate(const SkillUse* skill) const {
    return std::ranges::count(behaviorCandidates, skill, &BehaviorCandidate::behavior) > 0;
}

std::vector<int> EnemyInfo::getCallableFriendsCandidates() const {
    // Three bosses have a whole retinue.
    if (hasId(122)) return {119, 120, 121};
    if (hasId(142)) return {136, 137, 138, 139, 140, 141};
    if (hasId(51)) return {38, 46, 40, 47};

    const auto* call = dynamic_cast<const SkillUse*>($master().getSkillById(CALL_BEST_FRIEND_SKILL_ID));
    // A best friend alone is not enough: the enemy must also have the calling skill among its
    // behaviours. The retinues above skip this test.
    if (bestFriend > 0 && hasBeharivorCandidate(call)) return {bestFriend};
    return {};
}

std::vector<int> EnemyInfo::getAllCallabelFriendsCandidates(std::optional<int> startId) const {
    // The id is stored as text and has to become a number to be compared with the friend ids.
    return walkFriends(*this, startId.value_or(MasterCell(id).toInt()), {});
}

}  // namespace game
