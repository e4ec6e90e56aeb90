/*
 * Checks the source of player names against the game's own name check and against a controlled
 * random source. The tests cover the words themselves, the number that a repeated word gets, and
 * that the seed settles the sequence.
 */
#include "drive/player/EverydayNames.h"

#include <gmock/gmock.h>

#include "game/scenes/home/input/NameCheck.h"
#include "platform/core/Random.h"

namespace drive {
namespace {

TEST(EverydayNamesTest, TheNameScreenTakesEveryWordAndItsNumberedForms) {
    for (const std::string_view word : EverydayNames::words()) {
        for (const std::string& name : {std::string(word), std::string(word) + "99"})
            EXPECT_EQ(NameCheck::refuseHero(name), std::nullopt) << name;
    }
}

TEST(EverydayNamesTest, AWordDrawnAgainIsTypedWithANumberSoTheGameTakesItAsNew) {
    const std::size_t last = EverydayNames::words().size() - 1;
    // The middle of the last word's share of the range from 0 to 1, away from any rounding edge:
    // with 10 words, 9.5 / 10 = 0.95.
    const double lastWord = (static_cast<double>(last) + 0.5) / static_cast<double>(last + 1);
    Random random(1);
    random.fix({0, lastWord, 0, 0});
    EverydayNames names;
    const std::string first(EverydayNames::words().front());
    // A braced list is evaluated from left to right, so the four draws meet the four fixed numbers
    // in order.
    EXPECT_THAT((std::vector{names.next(random), names.next(random), names.next(random), names.next(random)}),
                testing::ElementsAre(first, std::string(EverydayNames::words().back()), first + "2", first + "3"));
}

TEST(EverydayNamesTest, TheSameSeedTypesTheSameNames) {
    const auto draw = [](std::uint64_t seed) {
        Random random(seed);
        EverydayNames names;
        std::vector<std::string> typed;
        for (int count = 0; count < 20; ++count) typed.push_back(names.next(random));
        return typed;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

}  // namespace
}  // namespace drive
