#pragma once

#include <optional>
#include <string>

namespace game {

class DataReader;
class DataWriter;
struct StateInfo;

/// One state on one battler.
struct State {
    const StateInfo* info = nullptr;
    /// Turns left.
    int effectiveTurn = 0;
    int level = 1;
    /// Not saved.
    bool noLostMessage = false;

    bool isValid() const { return effectiveTurn >= 1; }
    std::string displayText() const;

    /// A saved state of an unknown kind is consumed and gives nothing.
    static std::optional<State> read(DataReader& reader);
    void write(DataWriter& writer) const;

    bool operator==(const State&) const = default;
};

}  // namespace game
