#pragma once

#include "game/scenes/MainScene.h"
#include "game/ui/frame/SlidingBar.h"
#include "game/ui/tutorial/TutorialDisplayObjectObserver.h"
#include "kestrun/display/tab/TabButtonGroup.h"

namespace game {

class GlobalTabView;

/// The bar at the bottom of the screen whose five tabs lead to the main scenes.
class GlobalTab : public SlidingBar {
public:
    static constexpr int HEIGHT = 45;

    /// Made on first use.
    static GlobalTab* instance();

    Future<> show() override;

    /// Only marks the tab.
    void changeActiveTab(MainScene scene);
    MainScene activeTab() const;
    void hideShowNewBadge();

    /// The next request to show the bar is swallowed.
    bool preventShowAtOnce = false;

    // The pointers that the record could still need when the bar was made; the others are null.
    Ref<TutorialDisplayObjectObserver> tutorialObserverAtStage;
    Ref<TutorialDisplayObjectObserver> tutorialObserverAtHitogata;
    Ref<TutorialDisplayObjectObserver> tutorialObserverAtEvolution;

protected:
    GlobalTab();

private:
    void attach() override;
    void observePointers();
    void onChangeTab(TabButton* tab);
    Future<> switchScene(MainScene target);
    void refreshShopBadge();

    Ref<GlobalTabView> _view;
    TabButtonGroup _tabs;
};

}  // namespace game
