/*
 * Shows grouped items as rows and builds display objects only for the rows in view. Groups are
 * flattened into rows, the rows get their tops and heights, and then views are added or dropped to
 * match the visible area. The backgrounds map, keyed by row index, records which rows have a view;
 * each background's parent is the row's view. A negative item index marks a header.
 */
#include "platform/controls/ListView.h"

#include "platform/controls/Theme.h"
#include "platform/text/TextLayout.h"

namespace platform {

namespace {

constexpr double LOWEST_ITEM = 40;
constexpr double LOWEST_HEADER = 24;
constexpr double ROW_TEXT_MARGIN = 4;
constexpr double ROW_GAP = 1;

}  // namespace

ListView::ListView() : Scroller(std::make_unique<GroupedListSignalSet>()) {
    setHorizontalScrollPolicy(ScrollPolicy::OFF);
}

void ListView::setItems(std::vector<ListItem> items) {
    // The empty header adds no row, so a plain list is one nameless group.
    setGroups({{{}, std::move(items)}});
}

void ListView::setGroups(std::vector<ListGroup> groups) {
    // The selection and the views go first, while the rows they refer to still exist: clearing a
    // selection recolours the backgrounds from their rows.
    setSelectedIndex(-1);
    dropAllViews();
    _items.clear();
    _rows.clear();
    for (ListGroup& group : groups) {
        if (!group.header.empty()) _rows.push_back({group.header});
        for (ListItem& item : group.items) {
            // The item is not yet stored, so the count is its index. Headers A and B over two
            // items and one give rows A, 0, 1, B, 2.
            _rows.push_back({item.label, numItems()});
            _items.push_back(std::move(item));
        }
    }
    layOut();
    setVerticalScrollPosition(0);
}

void ListView::setSelectedIndex(int index) {
    // Every index out of range becomes -1, which stands for no selection.
    if (index < 0 || index >= numItems()) index = -1;
    if (std::exchange(_selectedIndex, index) == index) return;
    // Rows without a view need nothing here, since addView() asks for the colour when it builds
    // them.
    for (const auto& [rowIndex, background] : _backgrounds) background->setColor(colorOf(_rows[rowIndex]));
    signals().change.dispatch();
}

Point ListView::contentSize() const {
    // The height ends at the last row, without the gap that placeRows() adds after it.
    return {0, _rows.empty() ? 0 : _rows.back().top + _rows.back().height};
}

void ListView::layOut() {
    // A new width can change how labels wrap and so move all later rows, which makes the present
    // views useless.
    dropAllViews();
    // Must come before the rest, because contentSize() and the test for rows in view read the tops
    // and heights set here.
    placeRows();
    Scroller::layOut();
    showRowsInView();
}

void ListView::placeRows() {
    double top = 0;
    for (Row& row : _rows) {
        row.top = top;
        row.height = heightOf(row);
        // Heights of 24, 40 and 40 give tops of 0, 25 and 66.
        top += row.height + ROW_GAP;
    }
}

DisplayObject* ListView::accessoryOf(const Row& row) const {
    return row.itemIndex < 0 ? nullptr : _items[row.itemIndex].accessory.get();
}

Rectangle ListView::labelArea(const Row& row) const {
    const DisplayObject* accessory = accessoryOf(row);
    // An accessory narrows its label, which can wrap the text into more lines and make the row
    // higher.
    const double reserved = accessory ? accessory->width() + Theme::PADDING : 0;
    return {Theme::PADDING, 0, area().width - 2 * Theme::PADDING - reserved, row.height};
}

double ListView::heightOf(const Row& row) const {
    const TextFormat format = Theme::current().textFormat(HAlign::LEFT);
    const TextLayout text(row.text, FontRegistry::current().resolve(format.fontName), format, labelArea(row).width);
    const double lowest = row.itemIndex < 0 ? LOWEST_HEADER : LOWEST_ITEM;
    // Text 20 high needs 28 with its margins: a header gets 28, an item is raised to 40. Text 50.3
    // high gives 51 plus 8, so 59 for both.
    return std::max(lowest, std::ceil(text.textBounds().height) + 2 * ROW_TEXT_MARGIN);
}

std::uint32_t ListView::colorOf(const Row& row) const {
    if (row.itemIndex < 0) return Theme::FACE;
    return row.itemIndex == _selectedIndex ? Theme::ACCENT : Theme::ROW;
}

void ListView::showRowsInView() {
    for (int index = 0; index < std::ssize(_rows); ++index) {
        const Row& row = _rows[index];
        const bool isInView = view().intersects({0, row.top, area().width, row.height});
        // A row whose view already matches its visibility is left alone, so views that stay in
        // sight are not rebuilt.
        if (isInView == _backgrounds.contains(index)) continue;
        if (isInView) {
            const Ref<Quad> background = _backgrounds[index] = addView(row);
            signals().rendererAdd.dispatch(background->parent());
        } else {
            dropView(index);
        }
    }
}

void ListView::dropView(int rowIndex) {
    DisplayObject* rowView = _backgrounds.extract(rowIndex).mapped()->parent();
    removeChild(rowView);
    signals().rendererRemove.dispatch(rowView);
}

void ListView::dropAllViews() {
    while (!_backgrounds.empty()) dropView(_backgrounds.begin()->first);
}

Ref<Quad> ListView::addView(const Row& row) {
    const auto rowView = addChild(make<Sprite>());
    rowView->setY(row.top);
    const auto background = rowView->addChild(make<Quad>(area().width, row.height, colorOf(row)));
    // The item index is captured by value, as the row itself may be replaced. Headers carry a
    // negative one and ignore taps.
    background->signals().touch.add(this, [this, index = row.itemIndex](const TouchEvent& event) {
        if (index >= 0 && event.touch.isTap()) setSelectedIndex(index);
    });
    place(rowView->addChild(Theme::current().makeLabel(row.text, HAlign::LEFT)), labelArea(row));
    if (DisplayObject* accessory = accessoryOf(row)) {
        // The item holds the accessory, and each new view of the row takes it in again. It sits at
        // the right edge, centred in height: 20 high in a row of 40 puts it at 10.
        rowView->addChild(accessory)->setPosition(area().width - Theme::PADDING - accessory->width(),
                                                  (row.height - accessory->height()) / 2);
    }
    return background;
}

}  // namespace platform
