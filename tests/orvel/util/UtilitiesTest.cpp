/*
 * Checks small helpers that do not depend on one another: text wrapping, random choice, display
 * tree listing and date parsing. The cases settle on limits, such as a line exactly full, a weight
 * of zero or a number just past the last weight.
 */
#include "orvel/display/helper/DisplayObjectContainerUtil.h"
#include "orvel/time/ISO8601Util.h"
#include "orvel/util/StringUtil.h"
#include "orvel/util/WeightedRandomChoicer.h"
#include "platform/display/Sprite.h"
#include "support/RunTest.h"

namespace orvel {
namespace {

using UtilitiesTest = RunTest;

TEST_F(UtilitiesTest, WrapsByHalfWidthUnits) {
    // A kana takes two units, so width 5 holds two of them and not a third. Line breaks at either
    // end or in a row give no empty lines, nor does a break right after a full line.
    const std::tuple<const char*, int, const char*> cases[] = {{"abcdef", 4, "abcd|ef"},
                                                               {"あいう", 5, "あい|う"},
                                                               {"\nab\n\ncd\n", 10, "ab|cd"},
                                                               {"ab\nc", 2, "ab|c"},
                                                               {"", 4, ""}};
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(StringUtil::concat(StringUtil::splitString(text, width), "|"), lines);
    EXPECT_EQ(StringUtil::getLengthIn2byteChar("Héあ　"), 6);
}

TEST_F(UtilitiesTest, OnlyTheFirstRangeGivesItsStart) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(RandomUtil::generateIntFromRanges({{0, 3}, {10, 12}}));
    // Both ends of the first range can be drawn, while the second leaves out its start, 10.
    EXPECT_THAT(drawn, testing::ElementsAre(0, 1, 2, 3, 11, 12));
}

TEST_F(UtilitiesTest, WeightsCoverNumbersInOrder) {
    WeightedRandomChoicer<char> choicer;
    choicer.add('A', 1);
    choicer.add('B', 0);
    choicer.add('C', 3);
    // A covers 0, B nothing, and C covers 1 to 3; 4 is the sum of the weights and so out of range.
    EXPECT_EQ(choicer.get(0), 'A');
    EXPECT_EQ(choicer.get(1), 'C');
    EXPECT_THROW(choicer.get(4), Error);
    // 0.99 of the sum 4 falls on number 3, which is C. Passing true also takes the choice out,
    // leaving weight 1 and nothing for remove() to find.
    runtime().random().fix({0.99});
    EXPECT_EQ(choicer.choice(true), 'C');
    EXPECT_EQ(choicer.sumWeight(), 1);
    EXPECT_FALSE(choicer.remove('C'));
}

TEST_F(UtilitiesTest, ListsThePresentDescendantsDepthFirst) {
    const auto root = make<Sprite>(), first = make<Sprite>(), inner = make<Sprite>(), second = make<Sprite>();
    root->addChild(first);
    root->addChild(second);
    EXPECT_EQ(DisplayObjectContainerUtil::getAllChildren(root.get()).size(), 2u);
    first->addChild(inner);
    EXPECT_THAT(DisplayObjectContainerUtil::getAllChildren(root.get()),
                testing::ElementsAre(first.get(), inner.get(), second.get()));
}

TEST_F(UtilitiesTest, ReadsBothDateForms) {
    // In the last form the half second is dropped and the hour stays as written, without the
    // +09:00 being applied.
    for (const char* text : {"2015-03-07T04:05:06Z", "20150307T040506Z", "2015-03-07T04:05:06.5+09:00"})
        EXPECT_EQ(ISO8601Util::formatExtendedDateTime(ISO8601Util::parseDateTimeString(text).value()),
                  "2015-03-07T04:05:06Z");
    EXPECT_FALSE(ISO8601Util::parseDateTimeString("2015-03"));
}

}  // namespace
}  // namespace orvel
