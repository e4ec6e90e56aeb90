/*
 * Lays out a framed window whose rows scroll in two columns. A derived window first calls
 * addRow(), which picks the cell, and then addName() and addText(), which place their parts from
 * the row's position at that moment. Those parts lie in shared layers above the faces and are
 * registered with the row as illegitimate children.
 */
#include "game/view/item/ItemGridWindow.h"

#include "game/model/record/UserData.h"
#include "game/ui/Ui.h"
#include "game/view/ui/ScrollList.h"
#include "platform/core/Unicode.h"

namespace game {

namespace {

constexpr double GRID_TOP = 30;
constexpr double NAME_INSET = 6;
constexpr double NAME_WIDTH = 117.525;
constexpr double NAME_ICON_SIZE = 13;

/// A long name has shrunk towards the top of its box, and would seem to float.
double sinkOfRowName(const std::string& name) {
    // Counts UTF-16 units, since a kana takes three bytes in UTF-8: ten kana give 10 and not 30,
    // and so sink by 0.8.
    const int length = utf16Length(name);
    if (length >= 11) return 1.5;
    return length == 10 ? 0.8 : 0;
}

}  // namespace

ItemGridWindow::ItemGridWindow(const std::string& title) : FramedWindow(310, 410) {
    scrollContainer = addChild(make<ScrollList>(Rectangle{3.25, GRID_TOP, 303.5, FOOTER_TOP - GRID_TOP}));
    _faces = scrollContainer->addChild(make<Sprite>());
    // Texts and icons lie over the faces, and are untouchable so that a tap reaches the row below
    // them.
    _texts = $(make<Sprite>()).untouchable().addTo(scrollContainer);
    _icons = $(make<Sprite>()).untouchable().addTo(scrollContainer);

    $quad(303, 24, UiColors::BAND).pos(3.5, GRID_TOP - 24).addTo(this);
    $quad(303, 34, UiColors::BAND).pos(3.5, FOOTER_TOP).addTo(this);
    addRule(GRID_TOP - 1);
    addRule(FOOTER_TOP);
    tfMessage =
        $label(title, 150, 24, 14).color(UiColors::CAPTION).center().middle().autoScale().pos(80, 5).addTo(this);
}

void ItemGridWindow::addRow(SpriteButton* row) {
    const int index = static_cast<int>(_rows.size());
    const int line = index / 2;
    _rows.push_back($(row).pos(14 + 145 * (index % 2), 10 + COMPONENT_HEIGHT * line).addTo(_faces));
    scrollContainer->nextY = row->y() + 100;  // The last line can be scrolled clear of the footer.
}

void ItemGridWindow::addName(SpriteButton* row, const std::string& name, TexturePtr icon, double y, double fontSize) {
    // The icon's room is taken from the name: with an icon the text starts at 19 and is 104.525
    // wide, without one it starts at 6 and has the full 117.525.
    const double indent = icon ? NAME_ICON_SIZE : 0;
    if (icon)
        row->addIllegitimateChild(
            $icon(icon, NAME_ICON_SIZE).point(row->position() + Point{NAME_INSET, y + 3}).addTo(_icons));
    addText(row, $label(name, NAME_WIDTH - indent, fontSize + 7, fontSize).autoScale(),
            {NAME_INSET + indent, y + sinkOfRowName(name)});
}

void ItemGridWindow::addText(SpriteButton* row, const TextFieldBuilder& text, Point place) {
    row->addIllegitimateChild($(text.toTextField()).point(row->position() + place).addTo(_texts));
}

// Derived windows call this from their field initializers, which is possible because the base
// constructor has finished by then. The text is written once and does not follow later changes of
// the inventory.
Ref<TextField> ItemGridWindow::addSlotCount(double y, double fontSize) {
    const UserData& record = UserData::current();
    return $label(fmt::format("{} / {}", record.hasItemNum(), record.itemLimit), 72, fontSize + 4, fontSize)
        .right()
        .middle()
        .pos(228, y)
        .addTo(this);
}

}  // namespace game
