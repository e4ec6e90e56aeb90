/*
 * Turns the expiry times of the live record's lucky effects into what the player is told. Both
 * queries go through timeLeftOf, in the order of the effect numbers, so the lowest running effect
 * is the one described.
 */
#include "game/model/progress/LuckyBonusUtil.h"

#include "game/model/record/UserData.h"
#include "game/model/util/DisplayStringUtil.h"
#include "orvel/time/DateSource.h"

namespace game {

namespace {

constexpr Millis THIRTY_MINS_MILLIS = 30 * MILLIS_PER_MINUTE;
// Indexed by effect number, so the order must follow the LUCKY_ constants of LuckyEffects.
constexpr std::array<const char*, LuckyEffects::COUNT> RUNNING_TEXTS{
    "強化合体の経験値が1.5倍",
    "敵がおとすお金が2倍",
    "ヒトガタの売却価格が2倍",
    "高速でヒトガタをつくれる",
};

/// 0 for an effect that is over, or endless.
Millis timeLeftOf(int effect) {
    // A grant lasts 15 minutes and so stays below the 30-minute bound, while an endless effect
    // lies far above it.
    const Millis left = UserData::current().luckyEffects.getExpire(effect) - DateSource::currentDate();
    return left > 0 && left < THIRTY_MINS_MILLIS ? left : 0;
}

}  // namespace

bool LuckyBonusUtil::isInEffect() {
    for (int effect = 0; effect < LuckyEffects::COUNT; ++effect)
        if (timeLeftOf(effect) > 0) return true;
    return false;
}

std::optional<std::string> LuckyBonusUtil::luckyEffectDisplayText() {
    for (int effect = 0; effect < LuckyEffects::COUNT; ++effect) {
        // Whole seconds only: with 900 milliseconds left this is 0, and the effect is passed over.
        const auto seconds = static_cast<int>(timeLeftOf(effect) / MILLIS_PER_SECOND);
        if (seconds > 0)
            return fmt::format("{}\nあと{}", RUNNING_TEXTS.at(effect), DisplayStringUtil::timeBySec(seconds));
    }
    return {};
}

}  // namespace game
