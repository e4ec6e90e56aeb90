/*
 * Reads indented text into a tree of statements and expands it. nestLines makes the tree from the
 * indents; SnippetExpander then walks it, storing each `define`, reading each `include` and
 * replacing each use of a snippet by its filled-in body. The result of an expansion is itself
 * expanded, so snippets may use other snippets and includes.
 */
#include "bake/maps/Outline.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <span>

namespace bake {
namespace {

constexpr int DEEPEST_EXPANSION = 16;

// A tab counts as one column, like a space. The line must not be blank, or the result is npos;
// readNested removes such lines beforehand.
std::size_t indentOf(const SourceLine& line) {
    return line.text.find_first_not_of(" \t");
}

/// Takes the lines that are indented at least that far from the front of `lines`.
Outline nestLines(std::span<const SourceLine>& lines, std::size_t indent) {
    // `lines` is shared with the recursive calls, so what a body takes is gone for its parent.
    // Children need not line up: after a line at indent 0, lines at 4 and then 2 both become its
    // children, as 2 is less than the 5 that the first child's body asks for.
    Outline outline;
    while (!lines.empty() && indentOf(lines.front()) >= indent) {
        const SourceLine& line = lines.front();
        lines = lines.subspan(1);
        outline.push_back({{line.place, line.text.substr(indentOf(line))}, line.words()});
        outline.back().body = nestLines(lines, indentOf(line) + 1);
    }
    return outline;
}

Outline readNested(Sources& sources, const std::string& path, const Place& namedAt = {}) {
    std::vector<SourceLine> lines = sources.lines(path, namedAt);
    std::erase_if(lines, [](const SourceLine& line) { return line.words().empty(); });
    std::span<const SourceLine> unread = lines;
    return nestLines(unread, 0);
}

/// The body of a snippet as one use of it means it. Its faults are those of the line that uses it.
Outline filledIn(const Outline& pattern, const std::map<std::string, std::string>& values, const Statement& use) {
    Outline filled;
    for (const Statement& statement : pattern) {
        // The lines under the use are put in as they stand, with their own places and without
        // filling in parameters.
        if (statement.keyword() == "$body") {
            filled.insert(filled.end(), use.body.begin(), use.body.end());
            continue;
        }
        SourceLine line{use.place(), statement.line.text};
        // From the end, so that $top is not taken for $to.
        for (auto value = values.rbegin(); value != values.rend(); ++value) {
            // Goes on behind the inserted text, so a value that contains its own parameter's name
            // does not loop for ever.
            for (std::size_t at = 0; (at = line.text.find(value->first, at)) != std::string::npos;
                 at += value->second.size()) {
                line.text.replace(at, value->first.size(), value->second);
            }
        }
        // A line left empty by the filling, such as a lone $rest without further arguments, is
        // dropped together with its body.
        if (!line.words().empty()) filled.push_back({line, line.words(), filledIn(statement.body, values, use)});
    }
    return filled;
}

// Definitions take effect from where they stand and last through all later files; a second one of
// the same name replaces the first.
class SnippetExpander {
public:
    explicit SnippetExpander(Sources& sources) : _sources(sources) {}

    void expand(const Outline& outline, Outline& into, int depth = 0) {
        for (const Statement& statement : outline) {
            // Depth grows with each include or snippet, not with plain nesting, so deeply indented
            // text is no problem while a snippet that uses itself ends here.
            if (depth > DEEPEST_EXPANSION) throw ContentError(statement.place(), "this stands for itself");
            const std::string& keyword = statement.keyword();
            if (keyword == "define" && statement.words.size() > 1) {
                _snippets.insert_or_assign(statement.words[1], statement);
            } else if (keyword == "include" && statement.words.size() == 2) {
                // A statement out of a snippet carries the place of its use, so its path is
                // resolved from the file that uses the snippet.
                const std::string path = resolvePath(statement.place().file, statement.words[1]);
                expand(readNested(_sources, path, statement.place()), into, depth + 1);
            } else if (const auto snippet = _snippets.find(keyword); snippet != _snippets.end()) {
                expand(instanceOf(snippet->second, statement), into, depth + 1);
            } else if (keyword == "rooms") {
                // Taken over whole: its body is drawn letters, and a row that happens to equal a
                // snippet's name must not be expanded.
                into.push_back(statement);
            } else {
                into.push_back({statement.line, statement.words});
                expand(statement.body, into.back().body, depth);
            }
        }
    }

private:
    static Outline instanceOf(const Statement& snippet, const Statement& use) {
        // Skips `define` and the snippet's name.
        const std::span parameters = std::span(snippet.words).subspan(2);
        const std::span arguments = std::span(use.words).subspan(1);
        if (arguments.size() < parameters.size()) {
            throw ContentError(use.place(), "{} needs its {}", use.keyword(), parameters[arguments.size()]);
        }
        // $rest is always there, so it vanishes when nothing is left over. With the one parameter
        // `to`, the arguments "B3 x y" give $to = "B3" and $rest = "x y ".
        std::map<std::string, std::string> values = {{"$rest", ""}};
        for (std::size_t index = 0; index < arguments.size(); ++index) {
            if (index < parameters.size()) {
                values["$" + parameters[index]] = arguments[index];
            } else {
                values["$rest"] += arguments[index] + ' ';
            }
        }
        return filledIn(snippet.body, values, use);
    }

    Sources& _sources;
    std::map<std::string, Statement> _snippets;
};

}  // namespace

// Everything after the keyword, joined by single spaces. There must be at least one word.
std::string Statement::rest() const {
    return fmt::format("{}", fmt::join(words.begin() + 1, words.end(), " "));
}

// One expander serves all paths, so their order counts: a file can use the snippets of those
// before it.
Outline readOutline(Sources& sources, const std::vector<std::string>& paths) {
    SnippetExpander expander(sources);
    Outline outline;
    for (const std::string& path : paths) expander.expand(readNested(sources, path), outline);
    return outline;
}

}  // namespace bake
