#include "game/display/text/SequentialShowTextHelper.h"

#include <algorithm>

#include "orvel/core/Orvel.h"
#include "platform/core/Unicode.h"
#include "platform/text/EmojiSequences.h"

namespace game {
namespace {

/// The beginning of `text` that its first `units` UTF-16 units hold, without an emoji picture that they hold only
/// part of, which would be drawn as other pictures for a moment: 🇯 for 🇯🇵, 👨 for 👨‍👧.
std::string wholePicturesOf(std::string_view text, int units) {
    const std::u32string characters = toUtf32(text);
    std::size_t end = 0;
    for (int taken = 0; end < characters.size();) {
        const std::size_t step = std::max<std::size_t>(1, emojiSequenceLength(characters, end));
        for (std::size_t at = end; at < end + step; ++at) taken += characters[at] > 0xFFFF ? 2 : 1;
        if (taken > units) break;
        end += step;
    }
    return toUtf8(characters.substr(0, end));
}

}  // namespace

SequentialShowTextHelper::SequentialShowTextHelper(TextField* field, double showInterval)
    : showInterval(showInterval), _field(field) {
    field->setText("");
}

Future<> SequentialShowTextHelper::startShowing(std::string_view text) {
    if (!_completer) $o()->addActor(this);
    _allText += text;
    setUpdateFunc(this, &SequentialShowTextHelper::typeNext);
    return _completer.emplace().future();
}

void SequentialShowTextHelper::showAll() {
    _field->setText(_allText);
    stopTyping();
}

Future<> SequentialShowTextHelper::clear() {
    _allText.clear();
    _charIndex = 0;
    _field->setText("");
    return Futures::success();
}

void SequentialShowTextHelper::typeNext() {
    _field->setText(wholePicturesOf(_allText, ++_charIndex));
    if (_charIndex < utf16Length(_allText)) {
        if (showInterval > 0) sleep(showInterval);
        return;
    }
    // Whoever waits may start the next text at once.
    const Completer<> completer = *_completer;
    stopTyping();
    completer.complete();
}

void SequentialShowTextHelper::stopTyping() {
    noWork();
    $o()->removeActor(this);
    _completer.reset();
}

}  // namespace game
