#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/model/Prelude.h"
#include "game/model/save/Serializable.h"
#include "platform/core/Clock.h"

namespace game {

/// Four bonuses that run for a while after they are granted.
class LuckyEffects {
public:
    static constexpr int NO_LUCKY = -1;
    static constexpr int LUCKY_GATTAI_EXP = 0;
    static constexpr int LUCKY_ENEMY_MONEY = 1;
    static constexpr int LUCKY_HITOGATA_SELL = 2;
    static constexpr int LUCKY_FAST_VELQUIN = 3;
    static constexpr int COUNT = 4;
    static constexpr std::array<const char*, COUNT> DISPLAY_TEXTS{
        "強化合体の経験値が1.5倍になる",
        "敵がおとすお金が2倍になる",
        "ヒトガタの売却価格が2倍になる",
        "高速でヒトガタが作れるようになる",
    };
    static constexpr Millis EXPIRE_INFINITY = 7'258'086'000'000;  ///< the year 2200

    /// 0 when it has never been granted.
    Millis getExpire(int effect) const { return _expires.at(effect); }
    Millis gattaiExpExpire() const { return getExpire(LUCKY_GATTAI_EXP); }
    Millis enemyMoneyExpire() const { return getExpire(LUCKY_ENEMY_MONEY); }
    Millis hitogataSellExpire() const { return getExpire(LUCKY_HITOGATA_SELL); }
    Millis fastVelquinExpire() const { return getExpire(LUCKY_FAST_VELQUIN); }
    bool isInForce(int effect) const;

    /// The pause after the last grant is over, and an effect is left to grant.
    bool luckyAvailable() const;
    /// Grants one of the expired effects, pause or not, and gives it or NO_LUCKY.
    int lucky();
    std::vector<std::string> getAvailableEffectTexts() const;

    /// False when it was endless already.
    bool setInfinityExpire(int effect);
    void reset() { _expires = {}; }

    void read(DataReader& reader);
    void write(DataWriter& writer) const;

private:
    std::vector<int> grantableEffects() const;

    Millis _lastLuckyDate = 0;
    std::array<Millis, COUNT> _expires{};
};

}  // namespace game
