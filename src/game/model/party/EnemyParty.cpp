/*
 * Builds an enemy group and moves its enemies between two rows. The front row is the battlers list
 * of the base class, the back row is backEnemies, so code that concerns both has to add the back
 * row itself. Enemies enter through addEnemy() or toBack(), and the moves between rows keep isBack
 * in step with the list that holds the enemy.
 */
#include "game/model/party/EnemyParty.h"

#include <algorithm>

#include "game/model/enemy/Enemy.h"
#include "game/model/enemy/EnemyInfoHolder.h"
#include "game/model/enemy/EnemyPartyInfo.h"
#include "game/model/flag/Progress.h"
#include "game/model/stage/Stage.h"
#include "game/service/MasterService.h"

namespace game {

namespace {

EnemyList builtInEnemies(double hpCorrection) {
    return {
        Enemy::createFromEnemyInfo(EnemyInfoHolder::INOSHISHI(), hpCorrection),
        Enemy::createFromEnemyInfo(EnemyInfoHolder::OOKAMI(), hpCorrection),
        Enemy::createFromEnemyInfo(EnemyInfoHolder::KOUMORI(), hpCorrection, "A"),
        Enemy::createFromEnemyInfo(EnemyInfoHolder::KOUMORI(), hpCorrection, "B"),
    };
}

}  // namespace

EnemyParty::EnemyParty(const EnemyPartyInfo* group, double correction) : hpCorrection(correction) {
    // The stage's factor must be in place before the first enemy is created, since each one
    // receives the product. A correction of 1.5 with a factor of 2 gives 3; a factor of 0 leaves
    // it at 1.5.
    if (const Stage* stage = Progress::stageInPlay(); stage && stage->correctMonsterHp > 0) {
        hpCorrection *= stage->correctMonsterHp;
    }
    const EnemyList front = group ? Enemy::createFromEnemyInfoVector(group->getFrontEnemyInfos(), hpCorrection)
                                  : builtInEnemies(hpCorrection);
    for (const EnemyPtr& enemy : front) addEnemy(enemy);
    if (!group) return;
    for (const EnemyPtr& enemy : Enemy::createFromEnemyInfoVector(group->getBackEnemyInfos(), hpCorrection))
        toBack(enemy);
}

// Builds a new list at each call, so changing it does not change the party.
EnemyList EnemyParty::enemys() const {
    EnemyList front;
    for (const BattlerPtr& battler : battlers) front.push_back(battler->asEnemy());
    return front;
}

// Looks at the front row only and does not ask whether the enemy is still alive. Of several with
// the same id, the first is returned.
EnemyPtr EnemyParty::getEnemy(std::string_view enemyId) const {
    for (const EnemyPtr& enemy : enemys()) {
        if (enemy->info()->id == enemyId) return enemy;
    }
    return nullptr;
}

bool EnemyParty::contains(int enemyId) const {
    // Ids are text in the enemy data, so 12 is looked up as "12".
    return getEnemy(std::to_string(enemyId)) != nullptr;
}

bool EnemyParty::containsBoss() const {
    return std::ranges::any_of(aliveBattlers(), &Battler::isBoss);
}

// With repeats: each enemy of both rows, then whom it can call, then whom it can create.
std::vector<const EnemyInfo*> EnemyParty::possibleEnemyInfos() const {
    EnemyList bothRows = enemys();
    bothRows.insert(bothRows.end(), backEnemies.begin(), backEnemies.end());

    std::vector<const EnemyInfo*> infos;
    for (const EnemyPtr& enemy : bothRows) {
        infos.push_back(enemy->info());
        // Goes one step only: those whom a called friend could call in turn are not followed.
        for (const int id : enemy->info()->getAllCallabelFriendsCandidates())
            infos.push_back($master().getEnemyById(id));
        for (const int id : enemy->getCreatableEnemyIds()) infos.push_back($master().getEnemyById(id));
    }
    std::erase(infos, nullptr);
    return infos;
}

// Filled at the first call; while it is filled, the rows are not looked at again. Since emplace()
// keeps the entry already there, the repeats in the source list do no harm.
const std::map<std::string, const EnemyInfo*>& EnemyParty::allEnemyAndFriendInfo() {
    if (!_allEnemyAndFriendInfo) {
        _allEnemyAndFriendInfo.emplace();
        for (const EnemyInfo* info : possibleEnemyInfos()) _allEnemyAndFriendInfo->emplace(info->id, info);
    }
    return *_allEnemyAndFriendInfo;
}

std::vector<std::string> EnemyParty::getAllTextureNames() const {
    std::vector<std::string> names;
    for (const EnemyInfo* info : possibleEnemyInfos()) {
        // Each name is kept where it first appears, so the textures of the enemies present tend to
        // come before those of their friends.
        if (std::ranges::count(names, info->textureName) == 0) names.push_back(info->textureName);
    }
    return names;
}

void EnemyParty::prepareForSelectAction() {
    Party::prepareForSelectAction();
    for (const EnemyPtr& enemy : backEnemies) enemy->prepareForSelectAction();
}

BattlerList EnemyParty::activeBattlers() const {
    BattlerList active = Party::activeBattlers();
    std::ranges::copy_if(backEnemies, std::back_inserter(active), &Battler::isActive);
    return active;
}

void EnemyParty::addEnemy(EnemyPtr enemy) {
    enemy->refreshParameters();
    append(std::move(enemy));
}

void EnemyParty::removeEnemey(EnemyPtr enemy) {
    std::erase(battlers, enemy);
}

void EnemyParty::toBack(EnemyPtr enemy) {
    // An enemy already in the back row is left alone, so a second call adds no duplicate.
    if (std::ranges::count(backEnemies, enemy) > 0) return;
    // Takes the enemy out of the front row so that it never stands in both; for a newly created
    // one this does nothing.
    removeEnemey(enemy);
    enlist(enemy);
    enemy->isBack = true;
    backEnemies.push_back(std::move(enemy));
}

void EnemyParty::backToFront() {
    // The back row is emptied before the loop starts, which then runs over its own list while the
    // enemies join the front.
    for (const EnemyPtr& enemy : std::exchange(backEnemies, {})) {
        addEnemy(enemy);
        enemy->isBack = false;
        enemy->preventTrigger = true;
    }
}

}  // namespace game
