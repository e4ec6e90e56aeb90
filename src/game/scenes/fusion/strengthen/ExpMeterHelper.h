#pragma once

#include "game/model/member/Member.h"
#include "game/model/result/StrengthenResult.h"
#include "game/view/ui/ExpMeter.h"

namespace game {

/// Three meters on one spot, which show how far a dry run takes its base: one colour for each level gained.
class ExpMeterHelper : public Sprite {
public:
    explicit ExpMeterHelper(int meterHeight);

    void refresh(const StrengthenResult& result);

    /// "あと 120", or that the level is the highest.
    static std::string missingExpText(const StrengthenResult& result);
    /// Empty without a bonus for many materials.
    static std::string bonusText(const StrengthenResult& result);

    // From the bottom up.
    const Ref<ExpMeter> addGuage1;
    const Ref<ExpMeter> curGuage;
    const Ref<ExpMeter> addGuage2;
};

}  // namespace game
