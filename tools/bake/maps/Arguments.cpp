/*
 * Reads a statement by removing words from a list of its own, so what is left is what nobody has
 * asked for yet. Options are picked out by name from anywhere, and next() then takes from the
 * front. An option still in the list would be read as a positional word, hence options first and
 * finish() last.
 */
#include "bake/maps/Arguments.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>

namespace bake {
namespace {

/// By Direction.
constexpr std::array<std::string_view, 4> DIRECTION_WORDS = {"left", "up", "right", "down"};

}  // namespace

// The keyword is skipped, so the statement must have at least one word. It is kept by reference
// and must outlive this object.
Arguments::Arguments(const Statement& statement)
    : _statement(statement), _words(statement.words.begin() + 1, statement.words.end()) {}

bool Arguments::take(std::string_view word) {
    // Removes every copy of the word, so a repeated one does not reach finish().
    return std::erase(_words, word) > 0;
}

std::optional<std::string> Arguments::option(std::string_view key) {
    const std::string prefix = std::string(key) + '=';
    // The first match wins, and a second "key=" stays in the list. "key=" with nothing behind it
    // gives an empty string, not nullopt.
    const auto found = std::ranges::find_if(_words, [&](const std::string& word) { return word.starts_with(prefix); });
    if (found == _words.end()) return std::nullopt;
    std::string value = found->substr(prefix.size());
    _words.erase(found);
    return value;
}

int Arguments::option(std::string_view key, int fallback) {
    const std::optional<std::string> value = option(key);
    return value ? _statement.line.integer(*value) : fallback;
}

double Arguments::option(std::string_view key, double fallback) {
    const std::optional<std::string> value = option(key);
    return value ? _statement.line.real(*value) : fallback;
}

std::optional<int> Arguments::takeDirection() {
    // The order of the table decides, not that of the line: "right left" gives 0 and leaves
    // "right" behind.
    for (int direction = 0; direction < std::ssize(DIRECTION_WORDS); ++direction) {
        if (take(DIRECTION_WORDS[direction])) return direction;
    }
    return std::nullopt;
}

std::vector<std::string> Arguments::takeAfter(std::string_view word) {
    const auto found = std::ranges::find(_words, word);
    if (found == _words.end()) return {};
    // Copied before the erase, which drops the word itself too. A word that ends the line gives
    // the same empty list as a missing one.
    std::vector<std::string> behind(found + 1, _words.end());
    _words.erase(found, _words.end());
    return behind;
}

std::string Arguments::next(std::string_view what) {
    if (atEnd()) throw ContentError(place(), "{} needs {}", _statement.keyword(), what);
    std::string word = std::move(_words.front());
    _words.erase(_words.begin());
    return word;
}

int Arguments::nextDirection() {
    return nextOf({DIRECTION_WORDS.begin(), DIRECTION_WORDS.end()});
}

int Arguments::nextOf(const std::vector<std::string_view>& choices) {
    // Serves both messages: for a word that is missing and for one that is not among the choices.
    const std::string what = fmt::format("one of {}", fmt::join(choices, ", "));
    const std::string word = next(what);
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) throw ContentError(place(), "\"{}\" is not {}", word, what);
    return static_cast<int>(found - choices.begin());
}

void Arguments::finish() const {
    if (!atEnd()) throw ContentError(place(), "{} has no use for \"{}\"", _statement.keyword(), _words.front());
}

}  // namespace bake
