#include "game/scenes/battle/ui/BattleMessage.h"

#include "game/model/record/UserData.h"
#include "game/scenes/battle/ui/SpecialSupporterNameImageHolder.h"
#include "game/ui/NameImageHolder.h"
#include "game/ui/Ui.h"
#include "orvel/util/StringUtil.h"

namespace game {

namespace {

constexpr int MESSAGE_LINES = 5;
constexpr double MESSAGE_LINE_PITCH = 21;
constexpr double HALF_WIDTH = 6;

/// Where the word first stands with a digit after it.
std::size_t findNumbered(const std::string& text, std::string_view word) {
    std::size_t at = text.find(word);
    while (at != std::string::npos && !std::isdigit(static_cast<unsigned char>(text[at + word.size()])))
        at = text.find(word, at + 1);
    return at;
}

std::string blanksAsWideAs(double width) {
    std::string blanks;
    for (; width >= 2 * HALF_WIDTH; width -= 2 * HALF_WIDTH) blanks += "　";
    for (; width > 0; width -= HALF_WIDTH) blanks += ' ';
    return blanks;
}

}  // namespace

BattleMessage::BattleMessage(TextField* field, DisplayObject* background, DisplayObjectContainer* container)
    : _field(field), _background(background), _container(container) {
    _field->setLeading(4);
    clear();
}

void BattleMessage::add(const std::string& text, bool notLogged) {
    int line = _line;
    if (text.find('\n') != std::string::npos && ++_line > MESSAGE_LINES) {
        dropOldestLine();
        --line;
    }

    std::string shown = text;
    const UserData& record = UserData::current();
    const std::pair<std::string_view, MemberList> numbered[] = {{"member", record.partyMembers()},
                                                                {"supporter", record.supporterMembers()}};
    for (const auto& [word, members] : numbered) {
        const std::size_t at = findNumbered(shown, word);
        if (at == std::string::npos) continue;
        if (const std::size_t index = shown[at + word.size()] - '1'; index < members.size())
            layNameOver(shown, at, word.size() + 1, NameImageHolder::getImage(members[index]), line);
    }
    constexpr std::string_view SPECIAL = "special";
    if (const std::size_t at = shown.find(SPECIAL); at != std::string::npos)
        layNameOver(shown, at, SPECIAL.size(), SpecialSupporterNameImageHolder::createImage(), line);

    _texts.push_back(shown);
    _field->setText(StringUtil::concat({_texts.begin(), _texts.end()}, ""));
    setVisible(true);
    if (!notLogged) sigAddText.dispatch(text);
}

void BattleMessage::dropOldestLine() {
    _texts.pop_front();
    --_line;
    for (ImageOverBattleMessage* image : nameImages) {
        image->setY(yOfLine(--image->line));
        if (image->line < 0) image->removeFromParent();
    }
    std::erase_if(nameImages, [](const ImageOverBattleMessage* image) { return image->line < 0; });
}

/// Without an image the word stays as it is written.
void BattleMessage::layNameOver(std::string& text, std::size_t at, std::size_t length, Image* image, int line) {
    if (!image) return;
    const double indent = at == 0 ? 0 : HALF_WIDTH * StringUtil::getLengthIn2byteChar(text.substr(0, at)) + 3;
    const auto name = make<ImageOverBattleMessage>(image, line);
    nameImages.push_back(
        $(name).pos(_field->x() + indent, yOfLine(line)).scale(6.0 / 7).untouchable().addTo(_container));
    text.replace(at, length, blanksAsWideAs(image->width()));
}

double BattleMessage::yOfLine(int line) const {
    return _field->y() + MESSAGE_LINE_PITCH * line + 3.15;
}

void BattleMessage::clear() {
    _field->setText("");
    _texts.clear();
    _line = 0;
    sigClear.dispatch();
    for (const auto& image : std::exchange(nameImages, {})) image->removeFromParent();
}

void BattleMessage::setVisible(bool visible) {
    _field->setVisible(visible);
    _background->setVisible(visible);
    for (const auto& image : nameImages) image->setVisible(visible);
}

}  // namespace game
