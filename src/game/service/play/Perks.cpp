/*
 * Passes perk requests on to the current user data and tells listeners when a lucky effect
 * changes. The video and resident methods read or write that data without saving or signalling.
 */
#include "game/model/flag/SituationUtil.h"
#include "game/service/UserDataService.h"

namespace game {

bool UserDataService::luckyAvailable() const {
    return currentData().luckyEffects.luckyAvailable() && SituationUtil::unlockLuckyEffects();
}

int UserDataService::lucky(bool saveAfterwards) {
    LuckyEffects& effects = currentData().luckyEffects;
    const int effect = effects.lucky();
    // With no effect drawn, nothing is saved and no signal goes out.
    if (effect == LuckyEffects::NO_LUCKY) return effect;
    // Saving precedes the signal, so listeners run when the effect is already stored.
    if (saveAfterwards) save();
    sigLucky.dispatch(effect, effects.getExpire(effect));
    return effect;
}

void UserDataService::setInfinityExpire(int effect) {
    if (currentData().luckyEffects.setInfinityExpire(effect)) sigLucky.dispatch(effect, LuckyEffects::EXPIRE_INFINITY);
}

bool UserDataService::isVideoAvailable(int type) const {
    return currentData().videoRewardInterval.isAvailable(type);
}

Millis UserDataService::getVideoAvailableDate(int type) const {
    return currentData().videoRewardInterval.getAvailable(type);
}

void UserDataService::setNextVideoAvailable(int type) {
    currentData().videoRewardInterval.setNextAvailable(type);
}

void UserDataService::addHitogataSelectHistory(int saveId, HitogataSelectHistory resident) {
    currentData().hitogataSelectHistories[saveId] = std::move(resident);
}

// The check comes first because at() throws for an unknown id. The caller gets a copy, so changing
// it leaves the record alone.
std::optional<HitogataSelectHistory> UserDataService::getHitogataSelectHistory(int saveId) const {
    const auto& residents = currentData().hitogataSelectHistories;
    return residents.contains(saveId) ? std::optional(residents.at(saveId)) : std::nullopt;
}

}  // namespace game
