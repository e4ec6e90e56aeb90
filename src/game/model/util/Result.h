#pragma once

#include <optional>
#include <string>

namespace game {

/// The outcome of a check: `Result::OK`, or a refusal with a message for the player.
class Result {
public:
    static const Result OK;

    /// A refusal, whatever its message says.
    explicit Result(std::string message, std::optional<int> number = {})
        : displayMessage(std::move(message)), data(number) {}

    bool isOk() const { return _ok; }
    bool operator==(const Result&) const = default;

    std::string displayMessage;
    /// A number that the check found, such as an item's count or the points needed.
    std::optional<int> data;

private:
    Result() : displayMessage("OK"), _ok(true) {}

    bool _ok = false;
};

inline const Result Result::OK{};

}  // namespace game
