/*
 * Reads the four lists of name parts from one JSON file and puts each into a repeatable shuffled
 * order.
 */
#include "game/service/diagnose/NameImpressionHolder.h"

#include "game/model/Prelude.h"
#include "orvel/assets/UnloadableFiles.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"

namespace game {

namespace {

/// By hand, because std::shuffle differs between libraries.
std::vector<std::string> inFixedShuffledOrder(std::vector<std::string> parts) {
    // Every list starts again from the same seed, so its order depends on its own contents and
    // length, not on the other lists.
    Random fixedChance(1);
    // Works from the back: a random place among the first `left` parts is swapped into the last of
    // them, which is then settled.
    for (size_t left = parts.size(); left > 1; --left) {
        std::swap(parts[left - 1], parts[static_cast<size_t>(fixedChance.next() * left)]);
    }
    return parts;
}

}  // namespace

NameImpressionHolder::NameImpressionHolder() {
    try {
        const Json lists = parseJson(Files::readText(Files::installed(FILE_NAME)), FILE_NAME);
        familyNames = inFixedShuffledOrder(lists.at("familyNames"));
        maleLastNames = inFixedShuffledOrder(lists.at("maleLastNames"));
        femaleLastNames = inFixedShuffledOrder(lists.at("femaleLastNames"));
        commonLastNames = inFixedShuffledOrder(lists.at("commonLastNames"));
    } catch (const std::exception& error) {
        Runtime::reportDefect(fmt::format("{}: {}", FILE_NAME, error.what()));
        UnloadableFiles::current().report(FILE_NAME);
    }
}

}  // namespace game
