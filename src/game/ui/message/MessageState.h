#pragma once

#include <optional>
#include <string>
#include <variant>
#include "game/model/Prelude.h"

namespace game {

/// Characters to type, one a frame, which no line break splits: one plain character, or the word that "*123" gives.
struct TokenChars {
    std::u32string chars;
};

/// An emoji sequence, typed in one frame: a flag a letter at a time would be a lone letter for a frame.
struct TokenPicture {
    std::u32string chars;
};

struct TokenBreakLine {};

/// "[key]" and the line break after it, at the very start.
struct TokenTalkerName {
    std::string name;
};

/// "$hero".
struct TokenNameImage {
    std::string nameKey;
};

using Token = std::variant<TokenChars, TokenPicture, TokenBreakLine, TokenTalkerName, TokenNameImage>;

/// Reads the markup of a message.
class MessageState {
public:
    explicit MessageState(std::string_view text = {});

    bool isComplete() const { return _index >= _text.size(); }
    /// Not at the end of the text.
    Token getNextToken();

private:
    std::u32string _text;
    std::size_t _index = 0;
};

}  // namespace game
