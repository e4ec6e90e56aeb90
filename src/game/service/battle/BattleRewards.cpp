/*
 * Works out what a won battle earns and hands it over. winBattle() sums the experience, money and
 * drops of the dead enemies and applies the boosts; experience goes to the members at once, while
 * gold and items go to the state of the stage. It needs both parties, so it runs before
 * endBattle(), and every call pays out again.
 */
#include "game/service/BattleService.h"

#include <algorithm>
#include <cstdlib>

#include "game/model/enemy/Enemy.h"
#include "game/model/item/ItemInfoUse.h"
#include "game/model/member/Member.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/model/record/SoulRank.h"
#include "game/model/record/UserData.h"
#include "game/model/result/BattleResult.h"
#include "game/model/stage/StageState.h"
#include "game/service/UserDataService.h"
#include "orvel/util/RandomUtil.h"

namespace game {
namespace {

constexpr std::size_t MAX_DROPS = 4;

// Only the best money ability in the party counts: 1.5 and 1.2 give 1.5, which the lucky effect
// doubles to 3.
double moneyFactor(const StageState& run) {
    double factor = 1;
    for (const MemberPtr& member : $battle().memberParty->members())
        if (const auto* ability = member->getAbilityOther(AbilityOtherType::DROP_MONEY_UP))
            factor = std::max(factor, ability->otherTypeValue());
    const bool isLucky = UserData::current().luckyEffects.isInForce(LuckyEffects::LUCKY_ENEMY_MONEY);
    return factor * $battle().moneyBoostRate * run.monsterMoneyUpRate() * (isLucky ? 2 : 1);
}

// Here the abilities multiply, unlike those for money: 1.5 and 1.2 give 1.8.
double dropFactor() {
    double factor = 1;
    for (const MemberPtr& member : $battle().memberParty->members())
        if (const auto* ability = member->getAbilityOther(AbilityOtherType::DROP_ITEM_UP))
            factor *= ability->otherTypeValue();
    return factor * $battle().dropBoostRate;
}

// Drops are tried in their listed order and the first success ends the search, so an enemy leaves
// one item at most.
std::optional<DropItemResult> getDropItem(const EnemyPtr& enemy) {
    const int defeats = UserData::current().getDefeatEnemyCount(std::atoi(enemy->info()->id.c_str()));
    for (const DropItem& drop : enemy->info()->dropItems) {
        // The chance is in ten-thousandths: a rate of 500 with a factor of 1.8 gives 900, or about
        // 9 percent.
        double chance = drop.rate * dropFactor();
        // Materials come easier from an enemy that the player has often beaten.
        const auto* usable = dynamic_cast<const ItemInfoUse*>(drop.itemInfo());
        // 50 defeats raise the chance by half; from 100 on it stays doubled.
        if (usable && usable->isMaterial) chance *= std::min(2.0, 1 + defeats / 100.0);
        if (RandomUtil::generateInt(0, 10000) < chance && drop.itemInfoId != 0)
            return DropItemResult{{drop.itemInfoId}, enemy};
    }
    return std::nullopt;
}

void giveExperience(BattleResult& result) {
    for (const MemberPtr& member : $battle().memberParty->members()) {
        if (member->isDead()) continue;
        // Taken before addExp(), which may raise the level. The dead add no entry, so these levels
        // line up with the living members and not with the whole party.
        result.beforeLevels.push_back(member->level);
        const LearnedAbility* bonus = member->getAbilityOtherMaxValue(AbilityOtherType::EXP_UP);
        const double gain = result.earnedExp * (bonus ? bonus->otherTypeValue() : 1);
        std::ranges::move($userData().addExp(member, gain), std::back_inserter(result.levelup));
    }
}

}  // namespace

BattleResult BattleService::winBattle(int turns) {
    const UserData& record = UserData::current();
    // Without a stage in play, a temporary state takes the gold and items and is then dropped.
    const StageStatePtr run = record.currentStageState ? record.currentStageState : std::make_shared<StageState>();
    BattleResult result;
    double money = 0;
    for (const EnemyPtr& enemy : enemyParty->enemys()) {
        if (enemy->isAlive()) continue;
        result.earnedExp += enemy->info()->exp;
        money += enemy->info()->money;
        // The roll is made for every dead enemy, even when the list is full and the drop is
        // discarded.
        if (const auto drop = getDropItem(enemy); drop && result.dropItem.size() < MAX_DROPS)
            result.dropItem.push_back(*drop);
    }
    result.earnedExp *= expBoostRate * run->monsterExpUpRate() * SoulRank::getExpHosei(record.rank());
    result.earnedMoney = toInt32(money * moneyFactor(*run));
    giveExperience(result);

    // Added in 64 bits, since the sum of two large int values could overflow before it is limited.
    run->gold = saturateInt32(std::int64_t{run->gold} + result.earnedMoney);
    for (const DropItemResult& drop : result.dropItem) run->addItem(drop);
    run->totalTurn += turns;
    // Sent last, so that listeners find the gold, items and turns already booked.
    sigWin.dispatch();
    return result;
}

}  // namespace game
