#pragma once

#include "bake/maps/Outline.h"

#include <optional>
#include <string_view>

namespace bake {

/// The words after a statement's keyword. Each is taken once: first the options, from anywhere, then the rest in order.
class Arguments {
public:
    explicit Arguments(const Statement& statement);

    const Statement& statement() const { return _statement; }
    const Place& place() const { return _statement.place(); }

    /// Whether that word stood on the line.
    bool take(std::string_view word);
    /// The value of "key=value".
    std::optional<std::string> option(std::string_view key);
    int option(std::string_view key, int fallback);
    double option(std::string_view key, double fallback);
    /// "left", "up", "right" or "down", as a Direction.
    std::optional<int> takeDirection();
    /// The words behind that one.
    std::vector<std::string> takeAfter(std::string_view word);

    bool atEnd() const { return _words.empty(); }
    /// `what` names the word when it is missing.
    std::string next(std::string_view what);
    int nextInteger(std::string_view what) { return _statement.line.integer(next(what)); }
    double nextReal(std::string_view what) { return _statement.line.real(next(what)); }
    double nextReal(double fallback) { return atEnd() ? fallback : nextReal(""); }
    int nextDirection();
    /// The position of the next word among `choices`.
    int nextOf(const std::vector<std::string_view>& choices);
    std::vector<std::string> takeAll() { return std::exchange(_words, {}); }

    /// Refuses a word that nobody took.
    void finish() const;

private:
    const Statement& _statement;
    std::vector<std::string> _words;
};

}  // namespace bake
