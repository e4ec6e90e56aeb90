#pragma once

#include "game/scenes/RpgVelquinBaseScene.h"

namespace game {

class TitleSceneView;

/// The first screen once the opening is over. It alone uses the strip that belongs to the banner.
class TitleScene : public RpgVelquinBaseScene {
public:
    Future<> load() override;
    void initialize() override;
    void finalize() override;
    /// The banner's strip belongs to the screens after the title, which would otherwise cover its menu.
    void active() override;
    void inactive() override;

    bool globalTabVisible() const override { return false; }

private:
    void onFirstActive();
    void updateBlinkText(double dt);
    Future<> onPushStart();
    void openMenu();

    static constexpr double BLINK_INTERVAL = 0.7;

    int _id = 0;
    Ref<TitleSceneView> _sceneView;
    double _blinkInterval = BLINK_INTERVAL;
    double _time = 0;
};

}  // namespace game
