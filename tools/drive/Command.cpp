/*
 * Turns a script line into words and finds the command that they fit. Arguments::split breaks up
 * both the typed line and each command's usage text, and matchUsage compares the two word by word.
 * The words standing where the usage has upper-case ones become the Arguments, whose getters parse
 * them only when the command asks. Whatever does not fit ends in a FormatError.
 */
#include "drive/Command.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "drive/commands/CommandSets.h"
#include "platform/core/Error.h"

namespace drive {
namespace {

// The carriage return is among them, so lines with Windows endings split the same way.
constexpr std::string_view BLANKS = " \t\r";

/// `rest` begins at the opening quote.
std::string takeQuoted(std::string_view& rest) {
    std::string text;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return text;
        }
        // Skipping the backslash lets an escaped quote through without ending the text. Apart from
        // n, an escaped character stands for itself.
        const bool isEscape = rest[i] == '\\' && i + 1 < rest.size();
        if (isEscape) ++i;
        text += isEscape && rest[i] == 'n' ? '\n' : rest[i];
    }
    throw FormatError("a quote is not closed");
}

std::string takeBare(std::string_view& rest) {
    // Ends only at a blank, so a # or a quote inside a word belongs to it: a#b is one word.
    const std::string word(rest.substr(0, rest.find_first_of(BLANKS)));
    rest.remove_prefix(word.size());
    return word;
}

template <class Number>
Number parseWord(const std::string& word, std::string_view kind) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up: for a whole number, 12x and 1.5 both stop early and are
    // refused. std::from_chars accepts inf and nan as floating-point numbers, hence the last test.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
        throw FormatError(fmt::format("\"{}\" is no {}", word, kind));
    }
    return value;
}

std::optional<Arguments> matchUsage(const std::vector<std::string>& usage, const std::vector<std::string>& words) {
    if (usage.size() != words.size()) return std::nullopt;
    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < usage.size(); ++i) {
        // The first letter alone decides. "set gold AMOUNT" against the words set, gold, 500 gives
        // the single argument 500.
        if (std::isupper(usage[i].front())) {
            arguments.push_back(words[i]);
        } else if (usage[i] != words[i]) {
            return std::nullopt;
        }
    }
    return Arguments(std::move(arguments));
}

}  // namespace

std::vector<std::string> Arguments::split(std::string_view line) {
    std::vector<std::string> words;
    while (true) {
        // With nothing but blanks left, the search gives npos, and the minimum turns that into the
        // rest of the line.
        line.remove_prefix(std::min(line.find_first_not_of(BLANKS), line.size()));
        if (line.empty() || line.front() == '#') return words;
        words.push_back(line.front() == '"' ? takeQuoted(line) : takeBare(line));
    }
}

double Arguments::number(std::size_t index) const {
    return parseWord<double>(text(index), "number");
}

int Arguments::integer(std::size_t index) const {
    return parseWord<int>(text(index), "whole number");
}

double Arguments::seconds(std::size_t index) const {
    if (number(index) < 0) throw FormatError("time does not run backwards");
    return number(index);
}

void runCommand(Driver& driver, const std::vector<std::string>& words) {
    std::vector<std::string_view> ofThatName;
    for (const auto commandSet : COMMAND_SETS) {
        for (const Command& command : commandSet()) {
            const std::vector<std::string> usage = Arguments::split(command.usage);
            // The first usage that fits wins, in the order of the sets. `words` must not be empty,
            // because its first word is read just below.
            if (const auto arguments = matchUsage(usage, words)) return command.run(driver, *arguments);
            if (usage.front() == words.front()) ofThatName.push_back(command.usage);
        }
    }
    if (ofThatName.empty()) throw FormatError("there is no such command");
    throw FormatError(fmt::format("usage: {}", fmt::join(ofThatName, " | ")));
}

}  // namespace drive
