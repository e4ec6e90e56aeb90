#pragma once

#include <map>

#include "platform/controls/Scroller.h"
#include "platform/display/Quad.h"

namespace platform {

struct ListItem {
    /// May hold line breaks.
    std::string label;
    /// Shown at the right of the row, if there is one; touching it does not choose the row.
    Ref<DisplayObject> accessory;
};

struct ListGroup {
    std::string header;
    std::vector<ListItem> items;
};

struct GroupedListSignalSet : ScrollerSignalSet {
    /// The selection changed.
    Member<> change{this};
    /// A row came into view or left it.
    Member<DisplayObject*> rendererAdd{this};
    Member<DisplayObject*> rendererRemove{this};
};

/// Rows that a tap selects, perhaps in groups under headers. Only the rows in view have display objects.
class ListView : public Scroller {
public:
    ListView();

    /// Either one replaces the rows, clears the selection and scrolls to the top.
    void setItems(std::vector<ListItem> items);
    void setGroups(std::vector<ListGroup> groups);

    /// Items are counted through all groups, without the headers.
    int numItems() const { return static_cast<int>(_items.size()); }
    const ListItem& itemAt(int index) const { return _items.at(index); }
    /// -1 for none.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    GroupedListSignalSet& signals() { return signalsAs<GroupedListSignalSet>(); }

protected:
    Point contentSize() const override;
    void onScrolled() override { showRowsInView(); }
    void layOut() override;

private:
    struct Row {
        std::string text;
        /// -1 for a header.
        int itemIndex = -1;
        double top = 0;
        double height = 0;
    };

    void placeRows();
    DisplayObject* accessoryOf(const Row& row) const;
    double heightOf(const Row& row) const;
    Rectangle labelArea(const Row& row) const;
    std::uint32_t colorOf(const Row& row) const;
    void showRowsInView();
    void dropView(int rowIndex);
    void dropAllViews();
    Ref<Quad> addView(const Row& row);

    std::vector<ListItem> _items;
    std::vector<Row> _rows;
    /// The background of each row in view, by the row's index. Its parent holds the whole row.
    std::map<int, Ref<Quad>> _backgrounds;
    int _selectedIndex = -1;
};

using GroupedList = ListView;

}  // namespace platform
