/*
 * Keeps one side's battlers and answers questions about them by going through `battlers` afresh at
 * each call. Beside that list stands `_enlisted`, which also holds those who act from outside it,
 * and which the destructor uses to clear their actions. Append feeds both, enlist only the second.
 */
#include "game/model/party/Party.h"

#include <algorithm>

#include "game/model/battler/Battler.h"

namespace game {

namespace {

BattlerList battlersThat(const BattlerList& battlers, bool (Battler::*holds)() const) {
    BattlerList found;
    std::ranges::copy_if(battlers, std::back_inserter(found), holds);
    return found;
}

}  // namespace

// Goes through `_enlisted` rather than `battlers`, so that supporters, who are never in the list,
// are cleared too.
Party::~Party() {
    for (const BattlerPtr& battler : _enlisted) battler->clearAction();
}

void Party::enlist(BattlerPtr battler) {
    _enlisted.insert(std::move(battler));
}

// Enlisting comes first because it takes a copy; after the move the pointer would be empty.
void Party::append(BattlerPtr battler) {
    enlist(battler);
    battlers.push_back(std::move(battler));
}

void Party::initializeBeforeBattle() {
    for (const BattlerPtr& battler : battlers) battler->initializeBeforeBattle();
}

void Party::prepareForSelectAction() {
    for (const BattlerPtr& battler : battlers) battler->prepareForSelectAction();
}

void Party::refreshParameters() {
    for (const BattlerPtr& battler : battlers) battler->refreshParameters();
}

BattlerList Party::aliveBattlers() const {
    return battlersThat(battlers, &Battler::isAlive);
}

BattlerList Party::deadBattlers() const {
    return battlersThat(battlers, &Battler::isDead);
}

BattlerList Party::activeBattlers() const {
    return battlersThat(battlers, &Battler::isActive);
}

bool Party::hasState(const StateInfo* info) const {
    return std::ranges::any_of(battlers, [info](const BattlerPtr& battler) { return battler->hasState(info); });
}

// The bound itself does not count: with 50 maximum HP and 30 percent it is 15, so 14 HP is a pinch
// and 15 is not. The fallen are ignored, and an empty side gives false.
bool Party::hasPinchiBattler(int percent) const {
    return std::ranges::any_of(battlers, [percent](const BattlerPtr& battler) {
        return battler->isAlive() && battler->hp < double(battler->parameter().maxHp) * percent / 100;
    });
}

// With 100 maximum HP the bound is about 66.7, so 66 HP needs healing and 67 does not. True when
// nobody is alive.
bool Party::notNeedHeal() const {
    return std::ranges::none_of(battlers, [](const BattlerPtr& battler) {
        return battler->isAlive() && battler->hp < battler->parameter().maxHp / 3.0 * 2;
    });
}

}  // namespace game
