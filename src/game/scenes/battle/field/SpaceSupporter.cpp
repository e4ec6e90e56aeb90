/*
 * Brings the supporter onto the field and takes it off again, either by a fade or by a walk from
 * and to the right. supporterSprite is a slot: emptySupporterSlot puts a blank, transparent sprite
 * without a member into it, and fillSupporterSlot gives that sprite a member. The removing methods
 * test the member, not the sprite, and empty the slot last, once the sprite is out of sight.
 */
#include "game/scenes/battle/field/Space.h"

#include "game/model/member/Member.h"
#include "game/scenes/battle/ui/SpecialSupporterNameImageHolder.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

constexpr double SUPPORTER_Y = Space::MONSTER_BOTTOM_Y + 92;
constexpr double OFF_TO_THE_RIGHT = 350;

}  // namespace

void Space::emptySupporterSlot() {
    if (supporterSprite) {
        supporterSprite->shadow->removeFromParent();
        supporterSprite->removeFromParent(true);
    }
    supporterSprite = $(make<BattleMemberSprite>()).pos(100, 252).alpha(0).addToAt(memberSpritesContainer, 0);
}

// Uses the sprite without a check, so emptySupporterSlot must have run before.
void Space::fillSupporterSlot(const MemberPtr& member) {
    BattleMemberSprite* sprite = supporterSprite;
    sprite->setMember(member);
    sprite->adjustPivot();
    sprite->setScale(0.8);
    sprite->toMostBehind();
    addMemberShadow(sprite);

    _supporterName = member->isSpecialSupporter ? SpecialSupporterNameImageHolder::createImage() : nullptr;
    if (!_supporterName) return;
    Image* name = $(_supporterName).scale(0.4).addTo(this);
    // Only a change of the sprite's x or y places the name, and both entrances move the sprite
    // after filling the slot. At scale 0.8 the name sits 120 * 0.8 + 15 = 111 above the sprite's
    // y.
    const auto keepOverHead = [name, sprite] {
        name->setPosition(sprite->x() - name->width() / 2, sprite->y() - 120 * sprite->scaleY() - 15);
    };
    sprite->sigChangeX.add(name, keepOverHead);
    sprite->sigChangeY.add(name, keepOverHead);
}

void Space::fadeOutSupporterName() {
    // The field is cleared at once, while the lambda keeps the image until its fade is over.
    const Ref<Image> name = std::exchange(_supporterName, nullptr);
    if (!name) return;
    $o()->juggler()->otween(name, 0.3, Easing::EASE_OUT).alpha(0).play().then(this, [name] {
        name->removeFromParent();
    });
}

Future<> Space::addSupporter(MemberPtr member) {
    fillSupporterSlot(member);
    $(supporterSprite).color(0x0000FF).y(SUPPORTER_Y - 50);
    $o()->juggler()->otween(supporterSprite, 0.3, Easing::EASE_IN).y(SUPPORTER_Y).alpha(1).play();
    // The colour takes 0.5 seconds and the drop 0.3, so the future covers both.
    return $o()->juggler()->otween(supporterSprite->mainImage, 0.5, Easing::EASE_OUT).color(0xFFFFFF).play();
}

Future<> Space::removeSupporter() {
    if (!supporterSprite->member) co_return co_await Futures::success();
    fadeOutSupporterName();
    $o()->juggler()->otween(supporterSprite, 0.3, Easing::EASE_OUT).y(supporterSprite->y() - 1).alpha(0).play();
    // This outlasts the fade of 0.3 seconds; emptying the slot sooner would cut the fade off.
    co_await $o()->juggler()->otween(supporterSprite->mainImage, 0.4, Easing::EASE_OUT).color(0xFFFFFF).play();
    emptySupporterSlot();
}

Future<> Space::comeSuporeterFromRight(MemberPtr member) {
    fillSupporterSlot(member);
    // The blank sprite is transparent, so alpha has to be raised before the walk.
    $(supporterSprite).pos(OFF_TO_THE_RIGHT, SUPPORTER_Y).alpha(1);
    supporterSprite->lookLeft();
    supporterSprite->startStep();
    co_await $o()->juggler()->otween(supporterSprite, 0.9, Easing::EASE_IN).x(160).play();
    supporterSprite->stopStep();
    supporterSprite->lookBack();
}

Future<> Space::returnRightAndRemoveSupporter() {
    if (!supporterSprite->member) co_return co_await Futures::success();
    supporterSprite->lookRight();
    supporterSprite->startStep();
    co_await $o()->juggler()->otween(supporterSprite, 0.9, Easing::EASE_IN).x(OFF_TO_THE_RIGHT).play();
    fadeOutSupporterName();
    emptySupporterSlot();
}

}  // namespace game
