#pragma once

#include "game/scenes/MainScene.h"
#include "game/ui/tutorial/TutorialDisplayObjectObserver.h"
#include "kestrun/display/tab/TabButtonGroup.h"
#include "platform/display/Sprite.h"

namespace game {

class GlobalTabView;

/// The bar at the bottom of the screen whose five tabs lead to the main scenes.
class GlobalTab : public Sprite {
public:
    static constexpr int HEIGHT = 45;

    /// Made on first use: invisible, and not on the display.
    static GlobalTab* instance();

    /// Both complete when the slide has ended.
    Future<> show();
    Future<> hide();
    /// Puts it on the display without a slide.
    void showAtOnce();
    /// Takes it off the display, so that the next scene that wants it shows it without a slide.
    void resetPosition();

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
    void observePointers();
    void onChangeTab(TabButton* tab);
    Future<> switchScene(MainScene target);
    void refreshShopBadge();
    Future<> slideTo(double y);

    Ref<GlobalTabView> _view;
    TabButtonGroup _tabs;
};

}  // namespace game
