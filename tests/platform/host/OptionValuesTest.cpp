// The numbers of command-line options, as an operator writes them and as one mistypes them.

#include <gmock/gmock.h>

#include <CLI/Error.hpp>
#include <cstdint>
#include <functional>

#include "platform/host/OptionValues.h"

namespace platform {
namespace {

using testing::StartsWith;

/// Reads "--n" from a text with the bounds of a test.
using Reader = std::function<std::uint64_t(std::string_view)>;

// Both bounds are allowed values: 1 and 1048576 are taken, 0 and 1048577 refused.
const Reader WHOLE = [](std::string_view text) { return wholeNumberOption("--n", text, 1, 1 << 20); };
// The value counts thousandths, as do the bounds: three places after the point turn "1.5" into
// 1500, and the range of 1000 to 86'400'000 is shown to the operator as 1 to 86400.
const Reader MILLIS = [](std::string_view text) { return fractionOption("--n", text, 3, 1000, 86'400'000); };
// From 1 kB to 1 TB in bytes, with units that are powers of 1024. The shifts are done in 64 bits
// because 1 << 40 does not fit an int.
const Reader SIZE = [](std::string_view text) {
    return sizeOption("--n", text, std::uint64_t{1} << 10, std::uint64_t{1} << 40);
};

// A leading zero does not mean octal, so "017" is 17 and not 15. The forms kB, k and KiB all stand
// for 1024, which makes each of the three 8192 here, and a size without a unit is in bytes.
TEST(OptionValuesTest, TakesDecimalDigitsWithTheirPointAndUnit) {
    const struct {
        const Reader& read;
        const char* text;
        std::uint64_t value;
    } taken[] = {
        {WHOLE, "16", 16},
        {WHOLE, "017", 17},
        {WHOLE, "1048576", 1 << 20},
        {MILLIS, "1.5", 1500},
        {MILLIS, "30", 30'000},
        {MILLIS, "1.001", 1001},
        {MILLIS, "86400", 86'400'000},
        {SIZE, "1024", 1024},
        {SIZE, "1024B", 1024},
        {SIZE, "8kB", 8 << 10},
        {SIZE, "8k", 8 << 10},
        {SIZE, "8KiB", 8 << 10},
        {SIZE, "64MB", 64 << 20},
        {SIZE, "64M", 64 << 20},
        {SIZE, "1TB", std::uint64_t{1} << 40},
    };
    for (const auto& [read, text, value] : taken) EXPECT_EQ(read(text), value) << text;
}

// Two kinds of refusal are told apart: text of the wrong form, and a well-formed number outside
// the range, whose message repeats the text as it was typed. Too many decimals count as wrong form
// and are not rounded, so "1.0005" is refused although 1 and 1.001 are both in range. Numbers too
// large for 64 bits must be reported as out of range and must not wrap round: 17179869184 fits,
// but times 2^30 it is exactly 2^64, which would wrap to 0.
TEST(OptionValuesTest, RefusesWhatIsNotWrittenSoOrLiesOutOfRangeByTheOptionsName) {
    const struct {
        const Reader& read;
        const char* text;
        const char* refusal;
    } refused[] = {
        {WHOLE, "0x10", "--n: 0x10 is not a whole number in decimal digits"},
        {WHOLE, "+16", "--n: +16 is not a whole number"},
        {WHOLE, "-16", "--n: -16 is not a whole number"},
        {WHOLE, " 16", "--n:  16 is not a whole number"},
        {WHOLE, "16 ", "--n: 16  is not a whole number"},
        {WHOLE, "1e3", "--n: 1e3 is not a whole number"},
        {WHOLE, "1'000", "--n: 1'000 is not a whole number"},
        {WHOLE, "16.0", "--n: 16.0 is not a whole number"},
        {WHOLE, "", "--n:  is not a whole number"},
        {WHOLE, "0", "--n: Value 0 not in range 1 to 1048576"},
        {WHOLE, "1048577", "--n: Value 1048577 not in range 1 to 1048576"},
        {WHOLE, "18446744073709551616", "--n: Value 18446744073709551616 not in range"},
        {MILLIS, "1.0005", "--n: 1.0005 is not a number in decimal digits with at most 3 after the point"},
        {MILLIS, "1.", "--n: 1. is not a number"},
        {MILLIS, ".5", "--n: .5 is not a number"},
        {MILLIS, "1.2.3", "--n: 1.2.3 is not a number"},
        {MILLIS, "0x1", "--n: 0x1 is not a number"},
        {MILLIS, "0.999", "--n: Value 0.999 not in range 1 to 86400"},
        {MILLIS, "86400.001", "--n: Value 86400.001 not in range 1 to 86400"},
        {SIZE, "1.5GB", "--n: 1.5GB is not a size: a whole number, alone or with B, kB, MB, GB or TB"},
        {SIZE, "64mb", "--n: 64mb is not a size"},
        {SIZE, "64 MB", "--n: 64 MB is not a size"},
        {SIZE, "-64MB", "--n: -64MB is not a size"},
        {SIZE, "0x10MB", "--n: 0x10MB is not a size"},
        {SIZE, "MB", "--n: MB is not a size"},
        {SIZE, "512", "--n: Value 512 not in range 1kB to 1TB"},
        {SIZE, "2TB", "--n: Value 2TB not in range 1kB to 1TB"},
        // Past what 64 bits hold, before and after the unit.
        {SIZE, "17179869184GB", "--n: Value 17179869184GB not in range"},
        {SIZE, "99999999999999999999", "--n: Value 99999999999999999999 not in range"},
    };
    for (const auto& [read, text, refusal] : refused) {
        try {
            const std::uint64_t value = read(text);
            // Reached only if the text was accepted. It records the failure with the value and
            // lets the remaining cases run; an exception of another type is not caught and ends
            // the test as failed.
            ADD_FAILURE() << '"' << text << "\" is taken as " << value;
        } catch (const CLI::ValidationError& error) {
            // Only the beginning is compared, so most cases can leave out the rest of the message;
            // the first of each form gives more of the wording.
            EXPECT_THAT(error.what(), StartsWith(refusal)) << text;
        }
    }
}

}  // namespace
}  // namespace platform
