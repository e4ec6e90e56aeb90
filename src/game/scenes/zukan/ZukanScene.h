#pragma once

#include <vector>

#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/scenes/zukan/JobButton.h"
#include "game/view/ui/ScrollList.h"

namespace game {

/// The picture book: every job that the player's balls can give, and every other one that has been got.
class ZukanScene : public RpgVelquinBaseScene {
public:
    static constexpr int COMPONENT_WIDTH = 94;
    static constexpr int COMPONENT_WIDTH_GAP = 10;
    /// From one row to the next.
    static constexpr int COMPONENT_HEIGHT = 86;

    bool globalTabVisible() const override { return false; }
    bool globalHeaderVisible() const override { return true; }
    bool globalBgVisible() const override { return true; }
    void initialize() override;

private:
    void refreshMainSprite();
    void addCaption(const std::vector<const Job*>& group, double y);
    void onScroll();
    Future<> onPush(SpriteButton* pushed);

    Ref<ScrollList> _list;
    Ref<JobButtonLayers> _layers;
    std::vector<Ref<JobButton>> _tiles;
};

}  // namespace game
