#pragma once

#include <string>
#include <vector>

namespace game {

struct Job;

class ImpressionHelper {
public:
    ImpressionHelper() = delete;

    /// The jobs that a crystal ball can give, in the order of the catalogue.
    static std::vector<const Job*> getJobCandidate(int ballId);
    /// Up to 27 names, joined from name parts, that are short enough and that the player has not used.
    static std::vector<std::string> getRandomNames();
    /// For developers: 20 names with a family name each, none of which is turned down.
    static std::vector<std::string> getRandomNames2();
    /// The name has been entered before, or a creature of the roster bears it.
    static bool isNameInUse(const std::string& name);
};

}  // namespace game
