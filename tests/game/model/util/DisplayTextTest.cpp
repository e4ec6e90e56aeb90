/*
 * Pins down the exact texts shown to the player for numbers, durations and dates, together with
 * two text conversions and the meaning of a successful Result. Most tests are tables of input and
 * expected text. The cases sit on the borders where the wording changes, so a new rule needs a
 * case on each side of its border.
 */
#include <gtest/gtest.h>

#include "game/model/util/DisplayStringUtil.h"
#include "game/model/util/Result.h"
#include "game/model/util/TextConverter.h"

namespace game {

TEST(DisplayStringUtil, WritesBigNumbersInJapaneseUnits) {
    // Decimals are cut from 100 upward and units begin at 100,000. At most two units are written,
    // so 123,456,789 loses its 6789. The second part is padded to four digits, as in 0500万, unless
    // it is a round thousand of a unit, which becomes 1千万. Nothing lies above 兆, and negative
    // numbers keep plain digits.
    const std::pair<double, std::string_view> cases[] = {
        {99.5, "99.5"},
        {100.5, "100"},
        {99'999, "99999"},
        {100'000, "10万"},
        {100'500, "10万0500"},
        {101'000, "10万1000"},
        {99'999'999, "9999万9999"},
        {100'000'000, "1億"},
        {123'456'789, "1億2345万"},
        {110'000'000, "1億1千万"},
        {105'000'000, "1億0500万"},
        {1e12, "1兆"},
        {1'234'567'890'000, "1兆2345億"},
        {1'100'000'000'000, "1兆1千億"},
        {2e18, "2000000兆"},
        {-1'234'567, "-1234567"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(DisplayStringUtil::bigNumber(number), text);
}

TEST(DisplayStringUtil, WritesARealAsThePlayerAddsItUpWithoutTheNoiseOfItsLastDigits) {
    // Each as sums and differences of reals leave it: 30 - 22.7, a level's start less a sum of battle gains.
    const std::tuple<double, std::string_view, std::string_view> cases[] = {
        {7.300000000000011, "7.3", "7"},
        {22.30000000000001, "22.3", "22"},
        {7.699999999999989, "7.7", "7"},
        {22.999999999999996, "23", "23"},
        {0.1 + 0.2, "0.3", "0"},
        {1 + 0.1 * 3, "1.3", "1"},
        {99.5, "99.5", "99"},
        {0.85, "0.85", "0"},
        {12.5, "12.5", "12"},
        {2, "2", "2"},
        {-0.3, "-0.3", "0"},
        {-7.7, "-7.7", "-7"},
    };
    for (const auto& [number, real, whole] : cases) {
        EXPECT_EQ(DisplayStringUtil::realNumber(number), real) << whole;
        // The noise is removed before the fraction is cut, so 22.999999999999996 gives 23 and not
        // 22. Cutting goes toward zero, and -0.3 becomes 0 without a sign.
        EXPECT_EQ(DisplayStringUtil::wholeNumber(number), whole) << real;
        // The positive cases are all below 100, where bigNumber still keeps decimals.
        if (number > 0) EXPECT_EQ(DisplayStringUtil::bigNumber(number), real);
    }
    EXPECT_EQ(DisplayStringUtil::bigNumber(150.70000000000002), "150");
}

TEST(DisplayStringUtil, CountsABegunMinuteWhole) {
    // Below 60 the seconds stand as they are, even negative. From there minutes round up: 3601
    // seconds are 61 minutes, so one hour and one minute. Hours never turn into days.
    const std::pair<int, std::string_view> cases[] = {
        {-3, "-3秒"}, {59, "59秒"}, {60, "1分"}, {61, "2分"}, {3599, "1時間"}, {3601, "1時間1分"}, {90'000, "25時間"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(DisplayStringUtil::timeBySec(seconds), text);
    EXPECT_EQ(DisplayStringUtil::time(-5), "0分");
}

TEST(DisplayStringUtil, WritesShortFormsAndLocalDates) {
    EXPECT_EQ(DisplayStringUtil::shortJpNum(9999), "9999");
    // Cut, not rounded, or 19,999 would read as 2万.
    EXPECT_EQ(DisplayStringUtil::shortJpNum(19'999), "1万");
    EXPECT_EQ(DisplayStringUtil::increaseAndDecreaseValue(5), "+5");
    EXPECT_EQ(DisplayStringUtil::increaseAndDecreaseValue(0), "0");
    EXPECT_EQ(DisplayStringUtil::percentToFactor(100), "1倍");
    EXPECT_EQ(DisplayStringUtil::percentToFactor(33), "0.33倍");
    EXPECT_EQ(DisplayStringUtil::date_MDHMM(CalendarTime{2024, 3, 7, 9, 5}.asLocal()), "3/7 9:05");
}

TEST(TextConverter, NarrowsOnlyFullWidthAscii) {
    // The full-width space and tilde are narrowed too. Kana, kanji and the bracket just past the
    // full-width ASCII block stay unchanged.
    EXPECT_EQ(TextConverter::toHankakuCase("！Ａ１～　あアｱ勇｟"), "!A1~ あアｱ勇｟");
    EXPECT_EQ(TextConverter::convert("あ/い/う"), "あ\nい\nう");
}

TEST(Result, OnlyTheConstantIsASuccess) {
    const Result copy = Result::OK;
    EXPECT_TRUE(copy.isOk());
    // Equal text does not make a success, though a copy of the constant remains one.
    EXPECT_NE(Result("OK"), Result::OK);
}

}  // namespace game
