#pragma once

#include <vector>

#include "kestrun/display/tab/TabButton.h"

namespace kestrun {

/// Keeps one tab among several active. It is no display object: a screen holds it as a plain member.
class TabButtonGroup : public Owner {
public:
    /// A tab that is active already becomes the group's active one.
    void addTabButton(TabButton* tab);
    /// Neither sends `sigChange`.
    void changeActive(TabButton* tab);
    void allDeselect();
    void dispose();

    TabButton* active_tab() const { return _active; }
    const std::vector<Ref<TabButton>>& buttons() const { return _buttons; }

    /// Whether a tap on the active tab leaves none active.
    bool enableDeactiveByTouch = false;
    /// A tap has chosen another tab, or none. The former tab is deactivated only afterwards.
    Signal<TabButton*> sigChange;

private:
    void onTap(TabButton* tab);
    void deactivateAllBut(const TabButton* kept);

    std::vector<Ref<TabButton>> _buttons;
    Ref<TabButton> _active;
};

}  // namespace kestrun
