/*
 * Keeps the battle's running text in one text field and lays name images over the blanks that
 * stand for names. An entry goes through add, which makes room for it, swaps names for blanks and
 * redraws the field from the stored entries. Entries carry their own line breaks, since they are
 * joined without a separator. The images are children of the container and not of the field, so
 * scrolling, hiding and clearing have to handle them as well as the text.
 */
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
    // A word with no digit behind it is passed over: in "members member2" the match is at 8. At
    // the end of the text the terminating null is read, which is no digit either.
    while (at != std::string::npos && !std::isdigit(static_cast<unsigned char>(text[at + word.size()])))
        at = text.find(word, at + 1);
    return at;
}

std::string blanksAsWideAs(double width) {
    std::string blanks;
    for (; width >= 2 * HALF_WIDTH; width -= 2 * HALF_WIDTH) blanks += "　";
    // A rest is rounded up to a half blank: a width of 27 gives two full blanks and a half one, 30
    // in all.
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
    // An entry's row is the count before its own break is added. The sixth entry with a break
    // starts from 5, the drop lowers it to 4, and _line goes back to 5.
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
        // "member2" gives index 1. "member0" wraps round to a huge index, fails the size test
        // below and stays as plain text.
        const std::size_t index = shown[at + word.size()] - '1';
        const Ref<Image> image = index < members.size() ? NameImageHolder::getImage(members[index]) : nullptr;
        if (image) layNameOver(shown, at, word.size() + 1, image, NameImageHolder::lettersWidth(*image), line);
    }
    constexpr std::string_view SPECIAL = "special";
    const std::size_t specialAt = shown.find(SPECIAL);
    if (const Ref<Image> image =
            specialAt == std::string::npos ? nullptr : SpecialSupporterNameImageHolder::createImage())
        layNameOver(shown, specialAt, SPECIAL.size(), image, SpecialSupporterNameImageHolder::lettersWidth(*image),
                    line);

    _texts.push_back(shown);
    _field->setText(StringUtil::concat({_texts.begin(), _texts.end()}, ""));
    setVisible(true);
    if (!notLogged) sigAddText.dispatch(text);
}

void BattleMessage::dropOldestLine() {
    _texts.pop_front();
    --_line;
    // This runs before the new entry's image joins the list, so just the older names move up a
    // row.
    for (ImageOverBattleMessage* image : nameImages) {
        image->setY(yOfLine(--image->line));
        if (image->line < 0) image->removeFromParent();
    }
    std::erase_if(nameImages, [](const ImageOverBattleMessage* image) { return image->line < 0; });
}

/// The blanks in place of the word are as wide as the letters of the name, which stand at 6/7 of their size.
void BattleMessage::layNameOver(std::string& text, std::size_t at, std::size_t length, Image* image, double letters,
                                int line) {
    constexpr double NAME_SCALE = 6.0 / 7;
    // Names replaced earlier in the same text count here through their blanks, which keeps the
    // offset of a later name right.
    const double indent = at == 0 ? 0 : HALF_WIDTH * StringUtil::getLengthIn2byteChar(text.substr(0, at)) + 3;
    const auto name = make<ImageOverBattleMessage>(image, line);
    nameImages.push_back(
        $(name).pos(_field->x() + indent, yOfLine(line)).scale(NAME_SCALE).untouchable().addTo(_container));
    text.replace(at, length, blanksAsWideAs(letters * NAME_SCALE));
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
