#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The numbers of command-line options, written as people write them: decimal digits alone, with no sign, blank,
/// prefix, separator or exponent. Each reader throws a CLI::ValidationError that names the option, for a value that
/// is not of its kind or lies out of its range.

/// Nothing when the text is anything but decimal digits or does not fit.
std::optional<std::uint64_t> decimalDigits(std::string_view text);

/// A whole number from `least` to `most`.
std::uint64_t wholeNumberOption(const std::string& option, std::string_view text, std::uint64_t least,
                                std::uint64_t most);

/// A number with at most `places` digits after its point, in units of its last place ("1.5" with 3 places is 1500),
/// from `least` to `most` in those units.
std::uint64_t fractionOption(const std::string& option, std::string_view text, int places, std::uint64_t least,
                             std::uint64_t most);

/// Bytes: a whole number, alone or with B, kB (or k, K, KB, KiB), MB, GB or TB (or M, MiB and so on), each unit 1024
/// of the one before; from `least` to `most` bytes.
std::uint64_t sizeOption(const std::string& option, std::string_view text, std::uint64_t least, std::uint64_t most);

/// "8kB", "1MB" or "1500 bytes": in the largest unit that it is a whole number of.
std::string sizeText(std::uint64_t bytes);

}  // namespace platform
