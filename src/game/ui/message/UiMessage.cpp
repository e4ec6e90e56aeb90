/*
 * Types a message into one text field, a step at a time. `showMessage` stores the message in
 * `_running` and `startPage` installs `typeNext` as the update function, which types a pending
 * character, handles the next token, turns a full page or ends the message. Tokens come from
 * `MessageState`, and each kind has its own `act`, which reports to listeners by a signal. `_line`
 * and `_pos` are the typing position that line breaks, page turns and name images depend on.
 */
#include "game/ui/message/UiMessage.h"

#include "game/model/record/UserData.h"
#include "game/ui/NameImageHolder.h"
#include "game/ui/Ui.h"
#include "orvel/util/StringUtil.h"
#include "platform/core/Unicode.h"

namespace game {

namespace {

constexpr int LINES_PER_PAGE = 4;
constexpr double LINE_PITCH = 26;
constexpr double COLUMN_PITCH = 7.2;
constexpr double MESSAGE_FONT_SIZE = 14;
constexpr double HALF_WIDTH = MESSAGE_FONT_SIZE / 2;

/// Nods twice a second.
class Arrow : public ActorImage {
public:
    Arrow() : ActorImage(Atlas_component_new::talk_arrow0000()) { setPosition(295, ORIGIN_Y); }

    void update(double dt) override {
        _time += dt;
        // The offset is 0 or 2 pixels: at 0.7 s, 1.4 is cut to 1, so the arrow stands at 109.
        setY(ORIGIN_Y + 2 * (toInt32(_time * 2) % 2));
    }

private:
    static constexpr double ORIGIN_Y = 107;

    double _time = 0;
};

// Rounds up to whole half-width units, so the text that follows never runs into the image. A width
// of 30 gives two full-width blanks (28) and one half-width blank for the remaining 2.
std::string blanksCovering(double width) {
    std::string blanks;
    for (; width >= 2 * HALF_WIDTH; width -= 2 * HALF_WIDTH) blanks += "\u3000";
    for (; width > 0; width -= HALF_WIDTH) blanks += " ";
    return blanks;
}

}  // namespace

UiMessage::UiMessage() {
    $window(320, 125).addTo(this);
    // Wider than the window, so that the blanks under a name never wrap: the lines are broken here.
    _field = $label("", 640, 204, MESSAGE_FONT_SIZE).leading(6).addTo(this);
    // The characters are fitted to the grid on which the name images stand.
    $(_field).pos(11.025, 12.5).scaleX(COLUMN_PITCH / HALF_WIDTH).pivot(0, -2.75);
    _arrow = $(make<Arrow>()).visible(false).addTo(this);
}

Future<std::string> UiMessage::showMessage(const std::string& text, bool waitTouch, bool notAutoRemoveNameImage) {
    if (_running) throw IllegalOperationError("まだ他のメッセージを表示中です。");
    _running = {text, MessageState(text), waitTouch, notAutoRemoveNameImage};
    startPage();
    return _running->completer.future();
}

void UiMessage::removeNameImages() {
    for (const Ref<Image>& image : std::exchange(nameImages, {})) image->removeFromParent();
}

// Name images are not touched here, so those kept by `notAutoRemoveNameImage` remain when the next
// message starts.
void UiMessage::startPage() {
    _line = 0;
    _pos = 0;
    _field->setText("");
    setUpdateFunc(this, &UiMessage::typeNext);
}

// A full last line already counts, because the next token would need a fifth line.
bool UiMessage::isPageFull() const {
    return _line >= LINES_PER_PAGE || (_line == LINES_PER_PAGE - 1 && _pos >= CHAR_PER_LINE);
}

// The order matters. A token's characters are finished before any break, so a line may run past 38
// units. Completion is tested before the full page, so a text that just fills the page does not
// turn to an empty one.
void UiMessage::typeNext() {
    if (!_running->pendingChars.empty()) {
        typePendingChar();
    } else if (_running->state.isComplete()) {
        endMessage();
    } else if (isPageFull()) {
        turnPage();
    } else {
        if (_pos >= CHAR_PER_LINE) newLine();
        std::visit([this](const auto& token) { act(token); }, _running->state.getNextToken());
    }
}

void UiMessage::act(const TokenChars& token) {
    _running->pendingChars = token.chars;
    typePendingChar();
}

void UiMessage::act(const TokenPicture& token) {
    const std::string picture = toUtf8(token.chars);
    append(picture);
    sigAddChar.dispatch(picture);
}

void UiMessage::act(const TokenBreakLine&) {
    // If the line has just wrapped because it was full, `_pos` is 0 and the break adds no empty
    // line. Listeners are told of the break in either case.
    if (_pos > 0) newLine();
    sigBreakLine.dispatch();
}

void UiMessage::act(const TokenTalkerName& token) {
    sigChangeTalker.dispatch(token.name);
}

void UiMessage::act(const TokenNameImage& token) {
    if (const Ref<Image> image = NameImageHolder::getNameImageByKey(token.nameKey)) {
        $(image).pos(_field->x() + _pos * COLUMN_PITCH, _field->y() + _line * LINE_PITCH + 4).addTo(this);
        nameImages.push_back(image);
        append(blanksCovering(NameImageHolder::lettersWidth(*image)));
    } else {
        append(UserData::current().heroName);
    }
    // The blanks or letters appended above are not sent through `sigAddChar`, so a listener that
    // collects text must handle this signal too.
    sigName.dispatch(token.nameKey);
}

// Needs at least one pending character, since `front` is undefined on an empty string.
void UiMessage::typePendingChar() {
    const std::string character = toUtf8(_running->pendingChars.front());
    _running->pendingChars.erase(0, 1);
    append(character);
    sigAddChar.dispatch(character);
}

void UiMessage::append(const std::string& chars) {
    _field->setText(_field->text() + chars);
    _pos += StringUtil::getLengthIn2byteChar(chars);
}

void UiMessage::newLine() {
    _field->setText(_field->text() + "\n");
    ++_line;
    _pos = 0;
}

Future<> UiMessage::waitWithArrow() {
    // `isWaitingForTap` reads the arrow's visibility, so this also marks the waiting state.
    _arrow->setVisible(true);
    co_await waitForTouch();
    _arrow->setVisible(false);
}

Future<> UiMessage::turnPage() {
    // Comes before the wait: if `typeNext` still ran, it would find the page full and start
    // another turn.
    noWork();
    co_await waitWithArrow();
    removeNameImages();
    startPage();
}

Future<> UiMessage::endMessage() {
    noWork();
    if (_running->waitTouch) co_await waitWithArrow();

    // Whoever waits may start the next message at once.
    const Running ended = *std::exchange(_running, std::nullopt);
    if (!ended.notAutoRemoveNameImage) removeNameImages();
    ended.completer.complete(ended.text);
    sigComplete.dispatch();
}

}  // namespace game
