/*
 * Names the key items and lists those whose global flag is set, in table order.
 */
#include "game/model/item/Valuables.h"

#include "game/model/record/UserData.h"

namespace game {

namespace {

// A name's place is its flag id less FLAG_START: flag 304 is "長老の鍵". A name put in the middle
// would move the later ones to other flags, so new names belong at the end.
constexpr std::array VALUABLE_NAMES{
    "にんじん",   "思い出のペンダント", "ひんやりシート", "大木",     "長老の鍵",   "学者の本", "ビャッコの鍵",
    "スザクの鍵", "ゲンブの鍵",         "セイリュウの鍵", "牢屋の鍵", "魔王城の鍵", "王冠",     "形見の指輪",
};

}  // namespace

std::optional<std::string> Valuables::getName(int flagId) {
    if (flagId < FLAG_START || flagId >= FLAG_START + std::ssize(VALUABLE_NAMES)) return std::nullopt;
    return VALUABLE_NAMES[flagId - FLAG_START];
}

std::vector<std::string> Valuables::getHasValuablesNames() {
    std::vector<std::string> held;
    for (int index = 0; index < std::ssize(VALUABLE_NAMES); ++index) {
        if (UserData::current().gflags.get(FLAG_START + index)) held.emplace_back(VALUABLE_NAMES[index]);
    }
    return held;
}

}  // namespace game
