/*
 * Keeps a fixed table of battle effects and finds them by id. The table is built inside `all` on
 * its first call, and `get` searches that same table and hands out pointers into it. Since nothing
 * changes the table afterwards, those pointers stay valid for the rest of the run.
 */
#include "game/model/effect/EffectHolder.h"

#include <algorithm>

namespace game {

namespace {

// The id doubles as the clip name, so renaming an effect also changes the clip it asks for.
// Offsets, alpha and sounds are not set here and keep the defaults of `Effect`: no shift, fully
// opaque, silent.
Effect clipEffect(const char* id, EffectPosition position, double waitTime, int width, int height) {
    return {
        .id = id, .animationName = id, .position = position, .waitTime = waitTime, .width = width, .height = height};
}

}  // namespace

// A row such as "fire_big" reads: anchored at the bottom, the battle waits 0.24 seconds, 50 by 70
// atlas pixels, which is 75 by 105 on screen. The wait and the length of the clip are separate, so
// changing the number alters the pace of the battle and not the animation.
const std::vector<Effect>& EffectHolder::all() {
    using enum EffectPosition;
    // id, anchor, seconds to wait, width, height
    static const std::vector<Effect> EFFECTS = {
        clipEffect("appeal", CENTER, 0.24, 60, 60),
        clipEffect("attack_big", CENTER, 0.08, 31, 31),
        clipEffect("attack_huge", CENTER, 0.08, 42, 42),
        clipEffect("attack_normal", CENTER, 0.08, 23, 23),
        clipEffect("bi_charge", CENTER, 0.32, 60, 60),
        clipEffect("charge", CENTER, 0.9, 60, 60),
        clipEffect("fire_big", BOTTOM, 0.24, 50, 70),
        clipEffect("fire_normal", BOTTOM, 0.16, 34, 51),
        clipEffect("fire_small", BOTTOM, 0.12, 15, 25),
        clipEffect("slash_fire", CENTER, 0.1, 43, 43),
        clipEffect("hold_shadow", BOTTOM, 0.41, 63, 57),
        clipEffect("ice_big", BOTTOM, 0.29, 89, 85),
        clipEffect("ice_small", BOTTOM, 0.29, 41, 52),
        clipEffect("slash_ice", CENTER, 0.1, 43, 43),
        clipEffect("iceblade", CENTER, 0.34, 47, 46),
        clipEffect("kama", CENTER, 0.1, 65, 57),
        clipEffect("panic", CENTER, 0.8, 50, 50),
        clipEffect("slash_big", CENTER, 0.12, 37, 37),
        clipEffect("slash_huge", CENTER, 0.12, 43, 43),
        clipEffect("slash_normal", CENTER, 0.12, 30, 30),
        clipEffect("slash_small", CENTER, 0.12, 24, 24),
        clipEffect("sleep", TOP, 1.3, 40, 40),
        clipEffect("smoke", BOTTOM, 0.6, 54, 80),
        clipEffect("doton", BOTTOM, 0.6, 54, 80),
        clipEffect("silence", BOTTOM, 0.6, 54, 80),
        clipEffect("tatsumaki", BOTTOM, 0.6, 45, 55),
        clipEffect("thunder_big", BOTTOM, 1.3, 52, 140),
        clipEffect("thunder_normal", BOTTOM, 0.4, 36, 140),
        clipEffect("slash_thunder", CENTER, 0.1, 45, 44),
        clipEffect("boost_attack", CENTER, 0.9, 55, 55),
        clipEffect("boost_defense", CENTER, 0.9, 55, 55),
        clipEffect("boost_magical_defense", CENTER, 0.9, 55, 55),
        clipEffect("state_heal", CENTER, 1.2, 62, 62),
        clipEffect("revive", CENTER, 2.5, 72, 72),
        clipEffect("kaifuku", CENTER, 0.9, 54, 49),
        clipEffect("kaifuku_big", CENTER, 1.4, 62, 62),
        clipEffect("kaifuku_huge", CENTER, 2.5, 72, 72),
        clipEffect("holy_normal", CENTER, 1.5, 50, 50),
        clipEffect("holy_big", CENTER, 4, 74, 70),
        clipEffect("dark_big", CENTER, 1.7, 71, 70),
        clipEffect("dark_normal", CENTER, 1.2, 51, 50),
        clipEffect("wind_huge", BOTTOM, 1.5, 60, 60),
        clipEffect("wind_big", CENTER, 1.2, 45, 45),
        clipEffect("wind_normal", CENTER, 0.6, 35, 35),
        clipEffect("death", CENTER, 0.9, 60, 60),
        clipEffect("slash_thunder_huge", CENTER, 0.2, 50, 50),
        clipEffect("slash_wind_huge", CENTER, 0.2, 50, 50),
        clipEffect("slash_ice_huge", CENTER, 0.2, 50, 50),
        clipEffect("slash_fire_huge", CENTER, 0.2, 50, 50),
        clipEffect("slash_holy_huge", CENTER, 0.2, 50, 50),
        clipEffect("slash_dark_huge", CENTER, 0.2, 50, 50),
        clipEffect("slash_dark", CENTER, 0.1, 43, 43),
        clipEffect("slash_holy", CENTER, 0.1, 43, 43),
        clipEffect("slash_wind", CENTER, 0.1, 43, 43),
        clipEffect("electric_shock_L", CENTER, 0.8, 50, 50),
        clipEffect("electric_shock_M", CENTER, 0.8, 50, 50),
    };
    return EFFECTS;
}

// Walks the table from the front and compares whole ids, case included, so "electric_shock_l"
// finds nothing although "electric_shock_L" exists. If an id were listed twice, the earlier row
// would win.
const Effect* EffectHolder::get(std::string_view id) {
    const auto found = std::ranges::find(all(), id, &Effect::id);
    // The end iterator must be tested before it is dereferenced. Comparing with a second call of
    // `all` works because both calls return the same vector.
    return found == all().end() ? nullptr : &*found;
}

}  // namespace game
