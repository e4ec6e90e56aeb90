#pragma once

#include "game/scenes/battle/field/BattlerSprite.h"
#include "game/scenes/battle/field/EnemyShortHpGuageContainer.h"
#include "game/scenes/battle/field/Shadows.h"
#include "kestrun/display/button/TransparentTouchQuad.h"
#include "orvel/animation/OTween.h"

namespace game {

class EnemySprite;

/// A place in a row, and the look that an enemy has there.
struct EnemyPosition {
    Ref<EnemySprite> enemySprite;
    double x = 0;
    double y = 0;
    double alpha = 1;
    double scaleX = 1;
    double scaleY = 1;
    double floatingY = 0;
    std::uint32_t color = 0xFFFFFF;

    /// Not yet played. At its end the sprite's tap area, name, gauge and icons follow sideways.
    OTween& createTween(double seconds) const;
    void apply() const;
};

class EnemySprite : public BattlerSprite {
public:
    static constexpr double SCALE = 3;
    static constexpr double BLINK_INTERVAL = 0.04;

    EnemySprite(EnemyPtr shown, TexturePtr texture);

    BattlerPtr battler() const override;
    /// Of the picture, whatever the sprite's own scale.
    double height() const override { return image->height(); }
    double floatingY() const override { return _floatingY; }
    void setFloatingY(double floatingY);

    /// The look that blinks and row layouts return to. It shows at the next of those.
    void setDefaultLook(std::uint32_t color, double alpha);
    void applyDefaultLook();
    double defaultAlpha() const { return _defaultAlpha; }

    void blink(double seconds);
    Future<> erase();
    Future<> revive();
    /// The ripple of a tap.
    Future<> touch();
    Future<> speak(std::string text, double seconds) override;
    /// Completes with the balloon, of which only the floating word is left.
    Future<Ref<Fukidashi>> myoruneSpeak(std::string text, double seconds);

    EnemyPosition createPosition();
    void toMostFront() { parent()->addChild(this); }
    /// Completes once the sprite stands behind the front row's line.
    Future<> watchOverFrontLine();
    /// Centres the tap area, the name, the gauge and the icons on the sprite again.
    void moveUiAlong();

    const EnemyPtr enemy;
    const Ref<Image> image;
    bool isBack = false;
    // These lie in other layers. An enemy that has never stood in front has only the shadow.
    Ref<EnemyShadow> shadow;
    Ref<EnemyShortHpGuageContainer> guage;
    Ref<TransparentTouchQuad> touchQuad;
    Ref<TextField> nameTextField;
    Signal<> sigErase;

private:
    Image* picture() const override { return image; }
    void adjustPivotAtBattleScene() { setPivot(image->width() / 2, image->height()); }
    DisplayObjectContainer* battlefield() const { return parent()->parent(); }

    double _floatingY = 0;
    double _defaultAlpha = 1;
};

using EnemySprites = std::vector<Ref<EnemySprite>>;

}  // namespace game
