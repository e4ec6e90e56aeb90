/*
 * Builds the battlefield and finds things on it: background, shadows, both rows of enemies with
 * their tap areas and names, and the party. The constructor places the sprites before it adds what
 * is positioned from them. Battlers are looked up by identity, and a lookup without a match gives
 * null. Taps on an enemy leave through sigSelectEnemySprite, and the magic circle and the colour
 * overlay each exist at most once at a time.
 */
#include "game/scenes/battle/field/Space.h"

#include "game/display/packer/TexturePacker.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/member/Member.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/scenes/battle/BattleLayout.h"
#include "game/ui/Ui.h"
#include "game/view/member/StateIconContainer.h"

namespace game {

namespace {

// Shares the atlas with the enemies' ids, so no enemy may have this id.
constexpr auto MEMBER_SHADOW = "member_shadow";
// Used for the background and the colour overlay alike, so that the overlay covers the picture
// exactly. It reaches from y -101 to 340.
constexpr Rectangle BACKGROUND_AREA{0, -101, 320, 441};

// Packs a shadow for each enemy and friend the party lists, under the id by which
// createEnemySpriteAndShadow later looks it up. An enemy that joins during the battle has to be on
// that list as well.
TextureAtlasPtr createEnemyShadowTextureAtlas(EnemyParty& party) {
    TexturePacker packer = TexturePacker::build(512, 512, 2, 2);
    for (const auto& [id, info] : party.allEnemyAndFriendInfo())
        packer.add(id, EnemyShadowCreator::createShadowBitmap(*info));
    packer.add(MEMBER_SHADOW, EnemyShadowCreator::createMemberBitmap());
    return std::move(packer).pack();
}

// Puts the label's top 20 above the picture, following its floating: with a height of 90 and a
// floatingY of 10 it lies 90 - 10 + 20 = 100 above the feet.
void placeNameOverHead(const EnemySprite& sprite) {
    sprite.nameTextField->setPosition(sprite.x() - sprite.nameTextField->width() / 2,
                                      sprite.y() - (sprite.height() - sprite.floatingY() + 20));
}

}  // namespace

Space::Space(OAssetManager* assets, EnemyParty& enemyParty, const MemberParty& memberParty, Image* backgroundImage)
    : background($(backgroundImage).smoothing(TextureSmoothing::NONE).rect(BACKGROUND_AREA).addTo(this)),
      _assets(assets),
      _shadowAtlas(createEnemyShadowTextureAtlas(enemyParty)) {
    for (const EnemyPtr& enemy : enemyParty.enemys())
        frontEnemySprites.push_back(enemySpritesContainer->addChild(createEnemySpriteAndShadow(enemy)));
    // Has to come before the tap areas and names, which are placed from the sprites' positions.
    applyPositions(createEnemyPositions(frontEnemySprites));

    for (const EnemyPtr& enemy : enemyParty.backEnemies) {
        const auto sprite = backEnemySpritesContainer->addChild(createEnemySpriteAndShadow(enemy));
        sprite->isBack = true;
        sprite->setDefaultLook(0x505050, 0.45);
        backEnemySprites.push_back(sprite);
    }
    applyPositions(createBackRowPositions(backEnemySprites));

    // Two loops, so that the names lie above the tap areas of neighbouring enemies too. The back
    // row gets neither until createEnemyUi is called for it.
    for (EnemySprite* sprite : frontEnemySprites) addTouchQuad(sprite);
    for (EnemySprite* sprite : frontEnemySprites) addNameLabel(sprite);
    adjustNameTextFieldPosition();

    addChild(enemyStateIconLayer);
    addChild(memberSpritesContainer);
    for (const MemberPtr& member : memberParty.members()) {
        // A dead member gets a hidden sprite, which keeps the places of the others.
        const auto sprite =
            $(make<BattleMemberSprite>(member)).visible(member->isAlive()).addTo(memberSpritesContainer);
        // Counts the sprites made so far, so the left edges are at -10, 100, 210 and so on. This
        // is the top left corner, which adjustPivot then turns into the foot point.
        sprite->setPosition(-10 + 110.0 * memberSprites.size(), 252);
        sprite->adjustPivot();
        addMemberShadow(sprite);
        memberSprites.push_back(sprite);
    }
    emptySupporterSlot();
}

Ref<EnemySprite> Space::createEnemySpriteAndShadow(const EnemyPtr& enemy) {
    const EnemyInfo& info = *enemy->info();
    // A picture that could not be loaded has been reported, and the battle can be fought without it.
    const TexturePtr picture = _assets->getTexture(info.getFullTextureName());
    const auto sprite = make<EnemySprite>(enemy, picture ? picture : Texture::fromColor(24, 24, 0x80000000));
    sprite->shadow = shadowContainer->addChild(make<EnemyShadow>(_shadowAtlas->getTexture(info.id), info, sprite));
    sprite->sigErase.add(sprite->shadow.get(), &EnemyShadow::erase);
    return sprite;
}

void Space::addMemberShadow(BattleMemberSprite* sprite) {
    sprite->shadow = shadowContainer->addChild(make<MemberShadow>(_shadowAtlas->getTexture(MEMBER_SHADOW), sprite));
}

// Puts the pivot in the middle of the screen, so that scaling zooms around it, and makes up for
// that in the position. With an origin at 60 and a screen 480 high, the pivot is 240 and the
// position 300, so the field's y 0 shows at 60. The icon layer is moved back by the same 60 and
// can use the scene's y.
void Space::adjustPosition() {
    const Rectangle screen = ScreenResolutionUtil::drawableArea();
    yAtPivotYZero = BattleLayout::fieldOriginY();
    enemyStateIconLayer->setY(-yAtPivotYZero);
    setPivot(screen.width / 2, screen.height / 2);
    setPosition(pivotX(), yAtPivotYZero + pivotY());
}

EnemySprite* Space::getEnemySprite(const BattlerPtr& enemy) const {
    for (const EnemySprites* row : {&frontEnemySprites, &backEnemySprites})
        for (EnemySprite* sprite : *row)
            if (sprite->enemy == enemy) return sprite;
    return nullptr;
}

BattleMemberSprite* Space::getMemberSprite(const BattlerPtr& member) const {
    for (BattleMemberSprite* sprite : memberSprites)
        if (sprite->member == member) return sprite;
    // An empty supporter slot has a null member, so without the first check a search for null
    // would find it.
    return member && supporterSprite->member == member ? supporterSprite.get() : nullptr;
}

BattlerSprite* Space::getBattlerSprite(const BattlerPtr& battler) const {
    if (EnemySprite* sprite = getEnemySprite(battler)) return sprite;
    return getMemberSprite(battler);
}

// Null both for a battler without a sprite and for a sprite that has no icons yet.
StateIconContainer* Space::getStateContainer(const BattlerPtr& battler) const {
    const BattlerSprite* sprite = getBattlerSprite(battler);
    return sprite ? sprite->stateIconContainer.get() : nullptr;
}

// Filters a copy; the dead stay in frontEnemySprites.
EnemySprites Space::getAliveFrontEnemySprite() const {
    EnemySprites alive = frontEnemySprites;
    std::erase_if(alive, [](const EnemySprite* sprite) { return sprite->enemy->isDead(); });
    return alive;
}

// For an enemy that comes to the front. What it already has is kept, and the signal goes out after
// tap area and name exist.
void Space::createEnemyUi(EnemySprite* sprite) {
    if (!sprite->touchQuad) addTouchQuad(sprite);
    if (!sprite->nameTextField) addNameLabel(sprite);
    sigJoinFrontRow.dispatch(sprite);
}

// Leaves 5 at each side of the picture and 10 above and below: a picture 80 high gets an area of
// 100. If the minimum height applies, the rest is added above, as the lower edge stays 10 below
// the picture.
void Space::addTouchQuad(EnemySprite* sprite) {
    const Image& image = *sprite->image;
    const double width = std::max(image.width() + 10, MINUM_ENEMY_TOUCH_WIDTH);
    const double height = std::max(image.height() + 20, MINUM_ENEMY_TOUCH_HEIGHT);
    sprite->touchQuad = $(make<TransparentTouchQuad>(width, height)).visible(false).addTo(this);
    sprite->touchQuad->setPosition(sprite->x() + image.x() - width / 2, sprite->y() + image.y() + 10 - height);
    sprite->touchQuad->sigPush.add(sprite, [this, sprite] {
        // The ripple is not awaited, so the selection is reported at once.
        sprite->touch();
        sigSelectEnemySprite.dispatch(sprite);
    });
}

void Space::makeEnableTouchQuad() {
    for (const EnemySprite* sprite : getAliveFrontEnemySprite()) sprite->touchQuad->setVisible(true);
}

// Goes through the dead as well, since an enemy may have died while its area was enabled.
void Space::makeDisableTouchQuad() {
    for (const EnemySprite* sprite : frontEnemySprites) sprite->touchQuad->setVisible(false);
}

void Space::addNameLabel(EnemySprite* sprite) {
    sprite->nameTextField = $label(sprite->enemy->displayName, 0, 0, 10)
                                .center()
                                .autoSize(TextFieldAutoSize::BOTH_DIRECTIONS)
                                .visible(false)
                                .addTo(this);
    // Comes after the text is set, because the label's width depends on it.
    placeNameOverHead(*sprite);
}

// Starts again from the places over the heads, so repeated calls do not add up. Needs a label on
// each sprite of the front row.
void Space::adjustNameTextFieldPosition() {
    for (const EnemySprite* sprite : frontEnemySprites) {
        placeNameOverHead(*sprite);
        TextField& label = *sprite->nameTextField;
        label.setX(std::min(std::max(label.x(), 0.0), ScreenResolutionUtil::VIEWPORT_WIDTH - label.width()));
    }

    // Neighbours that touch dodge down and up in turns.
    bool wentDown = false;
    // The first pass can push a label the wrong way, which the second corrects with the flag
    // carried over. Take two labels 12 high at y 40 and 34: they overlap by 6, so the second goes
    // down to 40, now overlaps by 12, and in the next pass goes up to 28, clear of the first.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t index = 1; index < frontEnemySprites.size(); ++index) {
            TextField& label = *frontEnemySprites[index]->nameTextField;
            const Rectangle overlap =
                frontEnemySprites[index - 1]->nameTextField->bounds().intersection(label.bounds());
            if (!overlap.isEmpty()) label.setY(label.y() + (wentDown ? -overlap.height : overlap.height));
            wentDown = !overlap.isEmpty() && !wentDown;
        }
    }
}

void Space::showEnemyNameAndGuage() {
    for (const EnemySprite* sprite : getAliveFrontEnemySprite()) {
        if (sprite->guage) sprite->guage->setVisible(true);
        TextField& label = *sprite->nameTextField;
        label.setVisible(true);
        // How far the label's top is cut off by the screen: at a global y of -8 it is moved down
        // by 8. This can change the spacing that adjustNameTextFieldPosition has made.
        const double aboveScreen = -label.localToGlobal({}).y;
        if (label.y() < 70 && aboveScreen > 0) label.setY(label.y() + aboveScreen);
    }
}

void Space::hideEnemyNameAndGuage() {
    for (const EnemySprite* sprite : frontEnemySprites) {
        if (sprite->guage) sprite->guage->setVisible(false);
        sprite->nameTextField->setVisible(false);
    }
}

// The circle is created at first use and then reused, so a second caster takes it over from the
// first. A battler without a sprite completes at once.
Future<> Space::showMahojin(const BattlerPtr& battler) {
    const BattlerSprite* caster = getBattlerSprite(battler);
    if (!caster) return Futures::success();
    if (!_mahojin) _mahojin = $t(_assets->neededTexture("mahojin")).pivotCenter().get();
    $(_mahojin).point(caster->position()).alpha(0).addTo(shadowContainer);
    return $o()->juggler()->otween(_mahojin, 0.5).alpha(1).play();
}

Future<> Space::hideMahojin() {
    // Lets a caller hide the circle although it was not shown or is already gone.
    if (!_mahojin || !_mahojin->parent()) co_return co_await Futures::success();
    co_await $o()->juggler()->otween(_mahojin, 0.2).alpha(0).play();
    _mahojin->removeFromParent();
}

// Throws if an overlay is already up. Below, it lies directly over the background and under the
// battlers; on top, it covers the whole field. With 0 seconds it starts at its final alpha, so no
// clear frame shows first.
Future<> Space::showColorOverlay(std::uint32_t color, double seconds, double alpha, bool onTop) {
    if (_colorOverlay) throw IllegalOperationError("既にColorOverlayは表示中です。");
    _colorOverlay = $(QuadUtil::createFromRectangle(BACKGROUND_AREA, color, seconds == 0 ? alpha : 0))
                        .addToAt(this, onTop ? numChildren() : getChildIndex(background) + 1);
    return $o()->juggler()->otween(_colorOverlay, seconds).alpha(alpha).play();
}

Future<> Space::hideColorOverlay(double seconds, Easing easing) {
    if (!_colorOverlay) throw IllegalOperationError("ColorOverlayが表示されていません");
    // The field is emptied before the fade, so a new overlay may be shown while the old one, kept
    // alive by the callback, is still fading.
    const Ref<Quad> overlay = std::exchange(_colorOverlay, nullptr);
    if (seconds == 0) overlay->removeFromParent();
    return $o()->juggler()->otween(overlay, seconds, easing).alpha(0).play().then(this, [overlay] {
        overlay->removeFromParent();
    });
}

}  // namespace game
