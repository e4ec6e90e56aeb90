#pragma once

#include <string>
#include <vector>

namespace game {

/// The 73 words for a creature's personality, numbered from 1.
class PersonalityHolder {
public:
    PersonalityHolder() = delete;

    /// The word that `number` picks among those of `wordNumbers`, or among all words when that list is empty.
    static std::string choice(const std::vector<int>& wordNumbers, int number);
    /// One of the words that offend nobody. The number is 0 or more.
    static std::string choiceSafePersonality(int number);
};

}  // namespace game
