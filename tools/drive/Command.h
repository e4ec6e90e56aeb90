#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/Prelude.h"
#include "platform/display/geometry/Point.h"

namespace drive {

class Driver;

/// The words after a command's name. The getters throw when a word is not of the kind asked for.
class Arguments {
public:
    /// Splits a line at blanks, up to a `#`. Double quotes keep a text together; within them \n, \" and \\ are escapes.
    static std::vector<std::string> split(std::string_view line);

    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    std::size_t size() const { return _words.size(); }
    const std::string& text(std::size_t index) const { return _words.at(index); }
    double number(std::size_t index) const;
    int integer(std::size_t index) const;
    /// Not below zero.
    double seconds(std::size_t index) const;
    /// Two words.
    Point point(std::size_t index) const { return {number(index), number(index + 1)}; }

private:
    std::vector<std::string> _words;
};

struct Command {
    /// Lower-case words have to stand as they are; each upper-case word is an argument: "set gold AMOUNT".
    std::string_view usage;
    /// Fails by throwing.
    void (*run)(Driver& driver, const Arguments& arguments);
};

using Commands = std::vector<Command>;

/// Runs the command whose usage fits the words; throws when none does.
void runCommand(Driver& driver, const std::vector<std::string>& words);

}  // namespace drive
