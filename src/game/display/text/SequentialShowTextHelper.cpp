#include "game/display/text/SequentialShowTextHelper.h"

#include "orvel/core/Orvel.h"
#include "platform/core/Unicode.h"

namespace game {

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
    _field->setText(utf16Substring(_allText, 0, ++_charIndex));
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
