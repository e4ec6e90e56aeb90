/*
 * Shows the given hints as a scrolling list between a header and a footer. Pushing a row opens its
 * hint through HintUtil, and the row then drops its video icon if that unlocked the hint. The menu
 * atlas is loaded only when it is not there yet.
 */
#include "game/display/DravoniFadeTransition.h"
#include "game/hint/HintHolder.h"
#include "game/hint/HintUtil.h"
#include "game/hint/window/HintButtonWindow.h"
#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/scenes/Scenes.h"
#include "game/ui/Ui.h"
#include "game/view/ui/Headers.h"

namespace game {

/// Lists hints by their titles.
class HintScene : public RpgVelquinBaseScene {
public:
    HintScene(std::string title, HintList hints) : _title(std::move(title)), _hints(std::move(hints)) {}

    bool globalTabVisible() const override { return false; }
    bool globalBgVisible() const override { return true; }
    Ref<ISceneTransition> defaultBackTransition() const override { return make<DravoniFadeTransition>(0.3, 0.1, 0.2); }

    Future<> load() override {
        // Remembers whether this scene is the one that loads the atlas, so that finalize() leaves
        // alone one that was already in use.
        _bgLoad = !Atlas_menu::assets();
        return _bgLoad ? Future<>(Atlas_menu::load()) : Future<>();
    }

    void finalize() override {
        if (_bgLoad) Atlas_menu::dispose();
    }

    void initialize() override {
        Rectangle area = ScreenResolutionUtil::drawableArea();
        // Takes the header off the top and both bars off the height, so the list fits between
        // them.
        area.y += HEADER_HEIGHT;
        area.height -= HEADER_HEIGHT + FOOTER_HEIGHT;
        const auto list = addChild(make<ScrollList>(area));
        list->nextY = 15;
        for (const Hint* hint : _hints) {
            HintListButton* row = list->addRow(createHintRow(*hint), 50, 20);
            // The hint pointer stays valid, as it points to a static catalogue entry.
            row->sigPush.add(this, [this, hint, row] { open(hint, row); });
        }
        list->nextY += 100;

        addChild(make<HintHeaderView>(_title));
        const auto footer =
            $(make<ReturnButtonFooter>()).y(ScreenResolutionUtil::bottomY() - FOOTER_HEIGHT).addTo(this);
        footer->ReturnButton_->sigPush.add(this, [this] { $o()->container()->popScene(defaultBackTransition()); });
    }

private:
    static constexpr int HEADER_HEIGHT = HintHeaderView::HEIGHT;
    static constexpr int FOOTER_HEIGHT = ReturnButtonFooter::HEIGHT;

    Future<> open(const Hint* hint, Ref<HintListButton> row) {
        // False means that the hint was open already or that the player backed out; in both cases
        // the icon stays as it is.
        if (co_await HintUtil::showHint(hint, this)) row->icon_movie_without_text->setVisible(false);
    }

    std::string _title;
    HintList _hints;
    bool _bgLoad = false;
};

Scenes::Provider Scenes::hintList() {
    // The hints are collected when the provider is made, so progress after that does not change
    // the list.
    return SceneProvider::fromClass<HintScene>("ヒント", HintHolder::getAvailableHints());
}

}  // namespace game
