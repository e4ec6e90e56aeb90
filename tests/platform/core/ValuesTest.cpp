/*
 * Checks the conversions of numbers, text and JSON at the edges of their input: overflow,
 * characters of two UTF-16 units, broken UTF-8 and extreme nesting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Unicode.h"

namespace platform {
namespace {

TEST(NumbersTest, CutsTowardZeroAndWraps) {
    // In floating point 45 * 1.4 is slightly below 63, so it is cut to 62. 2^31 wraps to the
    // smallest int, 2^32 + 5 to 5, and what is not finite gives 0.
    const std::pair<double, int> cases[] = {{45 * 1.4, 62},  {-1.9, -1},        {0x1p31, -INT32_LARGEST - 1},
                                            {0x1p32 + 5, 5}, {NOT_A_NUMBER, 0}, {HUGE_VAL, 0}};
    for (const auto& [value, cut] : cases) EXPECT_EQ(toInt32(value), cut) << value;
}

TEST(UnicodeTest, CountsUnitsAndNeverSplitsACharacter) {
    EXPECT_EQ(utf16Length("aあ𠮷"), 4);
    // In units, "a" is 0, "あ" is 1, "𠮷" takes 2 and 3, and "b" is 4.
    EXPECT_EQ(utf16Substring("aあ𠮷b", 1, 2), "あ");
    EXPECT_EQ(utf16Substring("aあ𠮷b", 2), "𠮷b");
    EXPECT_EQ(toUtf8(toUtf16("𠮷\xFF")), "𠮷\uFFFD");
}

TEST(UnicodeTest, ShowsWhatNoFontDrawsAsEscapes) {
    // Line feeds and backslashes stay, other control characters and each byte of broken UTF-8
    // become escapes. The last case gives its length because a plain literal would end at the zero
    // byte.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ジョブ id\n\\n", "ジョブ id\n\\n"},
        {"a\xFF\xC3", "a\\xFF\\xC3"},
        {"\xE3\x81", "\\xE3\\x81"},
        {"\t\r\x1B\x7F", "\\x09\\x0D\\x1B\\x7F"},
        {"\xC2\x85\xF0\x9F\x99\x82", "\\xC2\\x85\xF0\x9F\x99\x82"},
        {std::string_view("a\0b", 3), "a\\x00b"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(printable(text), shown) << text;
}

TEST(JsonTest, RefusesNonsenseAndBottomlessNesting) {
    EXPECT_THROW(parseJson("{", "a.json"), FormatError);
    // The brackets are balanced, so depth alone is the reason to refuse them. Brackets inside a
    // string do not count as nesting, even after an escaped quote.
    EXPECT_THROW(parseJson(std::string(100000, '[') + std::string(100000, ']'), "a.json"), FormatError);
    EXPECT_TRUE(parseJson("\"\\\"" + std::string(1000, '[') + "\"", "a.json").is_string());
    // What the message quotes of a damaged file is text that any font draws.
    for (const char* damaged : {"{\"a\": \"b\xFF\"}", "{\"a\xE3\x81\": 1}", "[tr\x01ue]"}) {
        EXPECT_THAT([&] { parseJson(damaged, "a.json"); },
                    testing::ThrowsMessage<FormatError>(testing::AllOf(
                        testing::StartsWith("a.json: "),
                        testing::Truly([](const std::string& message) { return printable(message) == message; }))))
            << damaged;
    }
}

}  // namespace
}  // namespace platform
