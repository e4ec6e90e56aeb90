/*
 * Draws the blurred ellipses used as shadows and ties each shadow to its sprite. followSprite
 * copies the sprite's present place and scale, then listens to its signals for later changes.
 * Enemy shadows ignore the sprite's alpha and fade by their own erase, while a member's shadow
 * takes the alpha over.
 */
#include "game/scenes/battle/field/Shadows.h"

#include "game/model/enemy/EnemyInfo.h"
#include "game/scenes/battle/field/BattlerSprite.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

/// What a pixel of an enemy's shadow bitmap measures on the screen.
constexpr double UNITS_PER_SHADOW_PIXEL = 1.5;

Bitmap drawShadow(int width, int height) {
    // The 16 extra pixels leave room for the blur: a 40 by 10 ellipse lies in a bitmap of 56 by
    // 26, with 10 free at the left and top and 6 at the right and bottom.
    Bitmap bitmap(width + 16, height + 16);
    bitmap.fillEllipse({10, 10, static_cast<double>(width), static_cast<double>(height)}, 0x4D000000);
    applyFilters(bitmap, {BlurFilter{6, 6}});
    return bitmap;
}

// The signals report only changes, so the current state has to be copied first. The offset is
// added as it is, not multiplied by the sprite's scale.
void followSprite(Sprite* shadow, BattlerSprite* sprite, Point offset) {
    $(shadow).point(sprite->position() + offset).scaleX(sprite->scaleX()).scaleY(sprite->scaleY()).untouchable();
    sprite->sigChangeX.add(shadow, [=](double x) { shadow->setX(x + offset.x); });
    sprite->sigChangeY.add(shadow, [=](double y) { shadow->setY(y + offset.y); });
    sprite->sigChangeScaleX.add(shadow, &Sprite::setScaleX);
    sprite->sigChangeScaleY.add(shadow, &Sprite::setScaleY);
}

}  // namespace

Bitmap EnemyShadowCreator::createShadowBitmap(const EnemyInfo& info) {
    return drawShadow(info.shadowWidth, info.shadowHeight);
}

Bitmap EnemyShadowCreator::createMemberBitmap() {
    return drawShadow(40, 10);
}

// Keeps a reference to the info, which therefore has to outlive the shadow. The pivot is the
// ellipse's middle: a shadow of 40 by 10 pixels measures 60 by 15 units, so the pivot is (30,
// 7.5).
EnemyShadow::EnemyShadow(TexturePtr texture, const EnemyInfo& info, BattlerSprite* sprite) : _info(info) {
    $t(std::move(texture)).scale(3).pos(-12, -12).addTo(this);
    setPivot(info.shadowWidth * UNITS_PER_SHADOW_PIXEL / 2, info.shadowHeight * UNITS_PER_SHADOW_PIXEL / 2);
    followSprite(this, sprite,
                 {(info.shadowOffsetX + info.offsetX) * UNITS_PER_SHADOW_PIXEL,
                  (info.shadowOffsetY + info.offsetY) * UNITS_PER_SHADOW_PIXEL});
    show();
}

// Also brings back a shadow that erase has faded and hidden.
void EnemyShadow::show() {
    $(this).visible(!_info.noShadow).alpha(_info.noShadow ? 0 : 1);
}

Future<> EnemyShadow::erase() {
    co_await $o()->juggler()->otween(this, 0.3).alpha(0).play();
    setVisible(false);
}

MemberShadow::MemberShadow(TexturePtr texture, BattlerSprite* sprite) {
    const auto image = $t(std::move(texture)).scale(4.5).addTo(this);
    // The 4 added to the pivot draws the shadow 4 higher than centred on the feet.
    $(this).pivot(image->width() / 2, image->height() / 2 + 4).alpha(sprite->alpha());
    followSprite(this, sprite, {});
    sprite->sigChangeAlpha.add(this, &MemberShadow::setAlpha);
}

}  // namespace game
