/*
 * Grants timed bonuses at random and remembers when each one ends. An effect can be granted again
 * only once its expiry has passed, which grantableEffects decides for the availability check, the
 * draw and the texts alike. The pause between grants is tested in luckyAvailable alone, so callers
 * who want it must ask there before lucky().
 */
#include "game/model/progress/LuckyEffects.h"

#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "orvel/time/DateSource.h"
#include "orvel/util/WeightedRandomChoicer.h"

namespace game {

namespace {

// Indexed by effect number. Only expired effects enter the draw, so the weights need not add up to
// 100 there: while effect 0 runs, 30, 15 and 15 remain.
constexpr std::array<int, LuckyEffects::COUNT> LUCKY_WEIGHTS{40, 30, 15, 15};
constexpr Millis LUCKY_DURATION = 15 * MILLIS_PER_MINUTE;
constexpr Millis PAUSE_AFTER_A_GRANT = 90 * MILLIS_PER_MINUTE;

}  // namespace

bool LuckyEffects::isInForce(int effect) const {
    return getExpire(effect) > DateSource::currentDate();
}

bool LuckyEffects::luckyAvailable() const {
    // The pause counts from the grant, not from the effect's end: after a grant at 12:00 the
    // effect ends at 12:15, and the next is due from 13:30.
    return DateSource::currentDate() >= _lastLuckyDate + PAUSE_AFTER_A_GRANT && !grantableEffects().empty();
}

int LuckyEffects::lucky() {
    WeightedRandomChoicer<int> pool;
    for (const int effect : grantableEffects()) pool.add(effect, LUCKY_WEIGHTS[effect]);
    // Leaves before any time is touched, so a draw without candidates does not restart the pause.
    if (pool.length() == 0) return NO_LUCKY;

    const int granted = pool.choice();
    _lastLuckyDate = DateSource::currentDate();
    _expires[granted] = _lastLuckyDate + LUCKY_DURATION;
    return granted;
}

std::vector<std::string> LuckyEffects::getAvailableEffectTexts() const {
    std::vector<std::string> texts;
    for (const int effect : grantableEffects()) texts.emplace_back(DISPLAY_TEXTS[effect]);
    return texts;
}

// The exchange stores the endless time and compares the old one. From then on the effect is not
// grantable, so lucky() cannot cut it down to 15 minutes.
bool LuckyEffects::setInfinityExpire(int effect) {
    return std::exchange(_expires.at(effect), EXPIRE_INFINITY) != EXPIRE_INFINITY;
}

void LuckyEffects::read(DataReader& reader) {
    _lastLuckyDate = reader.readTime();
    for (Millis& expire : _expires) expire = reader.readTime();
}

void LuckyEffects::write(DataWriter& writer) const {
    writer.writeTime(_lastLuckyDate);
    for (const Millis expire : _expires) writer.writeTime(expire);
}

std::vector<int> LuckyEffects::grantableEffects() const {
    std::vector<int> expired;
    for (int effect = 0; effect < COUNT; ++effect) {
        if (_expires[effect] < DateSource::currentDate()) expired.push_back(effect);
    }
    return expired;
}

}  // namespace game
