#pragma once

#include <array>

#include "game/model/Prelude.h"
#include "game/scenes/MainScene.h"
#include "kestrun/display/tab/TabButton.h"
#include "platform/display/Image.h"

namespace game {

/// The tab bar's layout.
class GlobalTabView : public Sprite {
public:
    GlobalTabView();

    TabButton* tabOf(MainScene scene) const { return tabs[static_cast<int>(scene)]; }

    /// Each holds its MainScene as its data.
    std::array<Ref<TabButton>, 5> tabs;
    Ref<Image> fingerAtStageSelect;
    Ref<Image> fingerAtHitogata;
    Ref<Image> badge_new;

private:
    Ref<Image> addFingerOver(MainScene scene);
};

}  // namespace game
