/*
 * Turns a short reward notation into a reward object. The forms are tried in a fixed order: a name
 * in brackets, two numbers joined by @, an amount ending in C, M or E, and two numbers joined by
 * +. Empty text gives zero crystals, and text that fits no form gives null.
 */
#include "game/model/reward/Reward.h"

#include "game/model/master/MasterRow.h"
#include "game/model/reward/RewardKinds.h"
#include "orvel/util/StringUtil.h"

namespace game {

namespace {

int rewardNumber(std::string_view text) {
    return MasterCell(std::string(text)).toInt();
}

// The first occurrence of the mark ends the text.
bool endsAtFirst(std::string_view text, std::string_view mark) {
    // "5C" passes for the mark C, but "C5C" does not. ends_with goes first, so the subtraction
    // cannot wrap on a shorter text.
    return text.ends_with(mark) && text.find(mark) == text.size() - mark.size();
}

}  // namespace

RewardPtr Reward::parse(std::string_view notation) {
    constexpr std::string_view OPEN = "「";
    constexpr std::string_view CLOSE = "」";
    if (notation.starts_with(OPEN) && endsAtFirst(notation, CLOSE)) {
        notation.remove_prefix(OPEN.size());
        notation.remove_suffix(CLOSE.size());
        return std::make_shared<RewardMember>(std::string(notation));
    }
    if (const auto pieces = StringUtil::split(notation, "@"); pieces.size() > 1) {
        return std::make_shared<RewardItem>(rewardNumber(pieces[0]), rewardNumber(pieces[1]));
    }
    // Must come before the next step, where size() - 1 would wrap around on empty text.
    if (notation.empty()) return std::make_shared<RewardCrystal>(0);

    // Drops the last character before knowing what it is; "500C" gives 500. The number is used
    // only if one of the letters matches.
    const int amount = rewardNumber(notation.substr(0, notation.size() - 1));
    if (endsAtFirst(notation, "C")) return std::make_shared<RewardCrystal>(amount);
    if (endsAtFirst(notation, "M")) return std::make_shared<RewardMoney>(amount);
    if (endsAtFirst(notation, "E")) return std::make_shared<RewardEnableEvolution>(amount);

    const size_t plus = notation.find('+');
    // A number must stand before the plus: "5+10" gives 5 and 10, while "+10" gives null.
    if (plus == 0 || plus == std::string_view::npos) return nullptr;
    return std::make_shared<RewardAddLevelBonus>(rewardNumber(notation.substr(0, plus)),
                                                 rewardNumber(notation.substr(plus + 1)));
}

}  // namespace game
