/*
 * Splits a message into tokens, one per call, by moving an index over the text. The text is held
 * as UTF-32, so a step is one code point; callers check isComplete() before each call.
 */
#include "game/ui/message/MessageState.h"

#include "platform/core/Unicode.h"
#include "platform/text/EmojiSequences.h"

namespace game {

MessageState::MessageState(std::string_view text) : _text(toUtf32(text)) {}

Token MessageState::getNextToken() {
    const bool isFirst = _index == 0;
    const char32_t character = _text.at(_index++);

    if (character == U'[' && isFirst) {
        // "[key]\nHi" gives end 4 and the name "key", and reading goes on at 6, the H. Without a
        // closing bracket the whole rest is the name, and the index passes the end, which
        // isComplete() allows for.
        const std::size_t end = std::min(_text.find(U']'), _text.size());
        _index = end + std::size(U"]\n") - 1;
        return TokenTalkerName{toUtf8(_text.substr(1, end - 1))};
    }
    if (character == U'*') {
        _index += 3;  // The number selects nothing.
        return TokenChars{U"適当なダミーワード"};
    }
    if (character == U'$') {
        const std::string key = "hero";
        _index += key.size();
        return TokenNameImage{key};
    }
    if (character == U'\n') return TokenBreakLine{};
    // The index is already one past the sequence's start. A two-letter flag at 5 moves it from 6
    // to 7, and the token is cut from 5.
    if (const std::size_t picture = emojiSequenceLength(_text, _index - 1); picture > 1) {
        _index += picture - 1;
        return TokenPicture{_text.substr(_index - picture, picture)};
    }
    return TokenChars{{character}};
}

}  // namespace game
