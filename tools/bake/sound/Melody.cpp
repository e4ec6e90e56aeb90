/*
 * Reduces a tune in ABC notation to the positions of its notes on the staff and finds the longest
 * passage that two tunes share. Positions count scale steps and not semitones, and accidentals and
 * note lengths are ignored. Because the comparison uses the intervals between notes, a passage
 * moved up or down still matches.
 */
#include "bake/sound/Melody.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace bake {
namespace {

/// The melody's notes in one line of music: its chord symbols, decorations, grace notes and comments are skipped.
void addNotes(std::string_view music, std::vector<int>& steps) {
    constexpr std::string_view LETTERS = "CDEFGAB";
    for (std::size_t i = 0; i < music.size(); ++i) {
        const char c = music[i];
        const auto skipTo = [&](char end) {
            const std::size_t found = music.find(end, i + 1);
            // Stops on the closing sign, which the outer loop then steps over. Without a closing
            // sign the rest of the line is skipped.
            i = found == std::string_view::npos ? music.size() : found;
        };
        if (c == '%') return;
        if (c == '"') {
            skipTo('"');
        } else if (c == '!') {
            skipTo('!');
        } else if (c == '{') {
            skipTo('}');
        } else if (c == '[' && i + 2 < music.size() && music[i + 2] == ':') {
            skipTo(']');  // An inline field, such as [K:D].
        } else if (const std::size_t letter = LETTERS.find(static_cast<char>(std::toupper(c)));
                   letter != std::string_view::npos && std::isalpha(static_cast<unsigned char>(c))) {
            // C is 0 and B is 6. Lower case is an octave higher, and each apostrophe or comma
            // moves by another 7: "c'" is 14 and "G," is -3.
            int step = static_cast<int>(letter) + (std::islower(static_cast<unsigned char>(c)) ? 7 : 0);
            for (; i + 1 < music.size() && (music[i + 1] == '\'' || music[i + 1] == ','); ++i)
                step += music[i + 1] == '\'' ? 7 : -7;
            steps.push_back(step);
        }
    }
}

}  // namespace

std::vector<int> melodyOf(const std::vector<SourceLine>& score) {
    std::vector<int> steps;
    int voices = 0;
    for (const SourceLine& line : score) {
        const std::string_view text = line.text;
        // Only the first voice is read. A score without voice lines is read to its end.
        if (text.starts_with("V:") && ++voices > 1) break;
        // The letter test matters: a line that opens with the repeat sign "|:" also has a colon
        // second, but is music.
        const bool isField = text.size() > 1 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]));
        if (!isField && !text.starts_with('%')) addNotes(text, steps);
    }
    return steps;
}

int longestSharedRun(const std::vector<int>& first, const std::vector<int>& second) {
    // Runs of equal intervals, by dynamic programming over both tunes.
    if (first.size() < 2 || second.size() < 2) return std::min(first.size(), second.size()) > 0 ? 1 : 0;
    std::vector<int> previous(second.size(), 0), current(second.size(), 0);
    int longest = 0;
    for (std::size_t i = 1; i < first.size(); ++i) {
        for (std::size_t j = 1; j < second.size(); ++j) {
            // Holds the length of the run that ends at both notes, one more than the run ending a
            // note earlier in each. The tunes 0 1 2 4 and 4 5 6 8 share the intervals 1 1 2, so
            // the run reaches 3 and the result is 4 notes.
            current[j] = first[i] - first[i - 1] == second[j] - second[j - 1] ? previous[j - 1] + 1 : 0;
            longest = std::max(longest, current[j]);
        }
        // Only the last row is needed. The old one is overwritten next, except for its entry 0,
        // which stays 0 in both rows.
        std::swap(previous, current);
    }
    return longest + 1;  // A run of n intervals joins n + 1 notes.
}

}  // namespace bake
