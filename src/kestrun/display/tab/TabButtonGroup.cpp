/*
 * Listens for taps on its tabs, which activate themselves, and deactivates the others after
 * telling its own listeners.
 */
#include "kestrun/display/tab/TabButtonGroup.h"

namespace kestrun {

void TabButtonGroup::addTabButton(TabButton* tab) {
    _buttons.emplace_back(tab);
    if (tab->isActive) _active = tab;
    tab->sigTap.add(this, &TabButtonGroup::onTap);
}

void TabButtonGroup::changeActive(TabButton* tab) {
    deactivateAllBut(tab);
    tab->activate();
    _active = tab;
}

void TabButtonGroup::allDeselect() {
    if (_active) _active->deactivate();
    _active = nullptr;
}

void TabButtonGroup::dispose() {
    for (const auto& tab : _buttons) tab->sigTap.removeAll();
    _buttons.clear();
}

void TabButtonGroup::onTap(TabButton* tab) {
    if (tab != _active) {
        _active = tab;
        sigChange.dispatch(tab);
        // Passes _active, not the tapped tab, because a listener of sigChange may have called
        // changeActive meanwhile.
        deactivateAllBut(_active);
    } else if (enableDeactiveByTouch) {
        // Cleared first, so listeners already find active_tab null.
        allDeselect();
        sigChange.dispatch(nullptr);
    }
}

void TabButtonGroup::deactivateAllBut(const TabButton* kept) {
    for (const auto& tab : _buttons)
        if (tab != kept) tab->deactivate();
}

}  // namespace kestrun
