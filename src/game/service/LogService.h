#pragma once

#include <deque>
#include <string>

#include "game/model/Prelude.h"

namespace game {

/// What the player has read in battles and talks during this run, for the log buttons.
class LogService {
public:
    /// Entries, of which typed-out talk takes one a character.
    static constexpr std::size_t MAX = 1000;

    /// The words that stand for name images ("member1", "supporter2", "special") become names.
    void add(std::string text);
    /// Unless forced, never right after another one.
    void breakLine(bool force = false);
    void border() { add("================\n"); }
    /// Between two borders.
    void strong(std::string text);
    std::string getText() const;

private:
    std::deque<std::string> _texts;
};

LogService& $log();

}  // namespace game
