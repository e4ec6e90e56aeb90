#pragma once

#include <string>
#include <vector>

namespace game {

/// The parts from which names are suggested, read from the install directory. Each list is shuffled, the same way
/// every time: suggestions favour the front of a list, where the file has all of one kind.
struct NameImpressionHolder {
    static constexpr const char* FILE_NAME = "_name/parts.json";

    /// A file that cannot be read is reported as a defect, and leaves the lists empty.
    NameImpressionHolder();

    std::vector<std::string> familyNames;
    // Given names, which are written after the family name.
    std::vector<std::string> maleLastNames;
    std::vector<std::string> femaleLastNames;
    std::vector<std::string> commonLastNames;
};

}  // namespace game
