/*
 * Computes where enemies stand in the front and back rows and moves them there.
 * createEnemyPositions only works out places; applyPositions takes them at once and
 * moveToPositions tweens to them. A newcomer is counted into the row first, enters
 * frontEnemySprites in joinFrontRow, and then grows into its place. toBack and backToFront pass
 * sprites between the two lists before they compute a row, so the row already reflects the change.
 */
#include "game/scenes/battle/field/Space.h"

#include "game/display/CharaImageHelper.h"
#include "game/model/enemy/Enemy.h"
#include "game/scenes/battle/BattleLayout.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/Fukidashi.h"

namespace game {

namespace {

constexpr int BALL_IMAGE_INDEX = 165;
constexpr int ROW_WIDTH = ScreenResolutionUtil::VIEWPORT_WIDTH;

// Takes the place out of the list, so that a following moveToPositions leaves that sprite alone. A
// sprite that has no place, or a null one, gives nullopt and leaves the list as it was.
std::optional<EnemyPosition> takePositionOf(const EnemySprite* sprite, std::vector<EnemyPosition>& positions) {
    const auto found = std::ranges::find_if(positions, [=](const auto& place) { return place.enemySprite == sprite; });
    if (found == positions.end()) return std::nullopt;
    // Moved out before the erase, which invalidates the iterator.
    EnemyPosition taken = std::move(*found);
    positions.erase(found);
    return taken;
}

}  // namespace

std::vector<EnemyPosition> Space::createEnemyPositions(const EnemySprites& sprites, double scale, double yOffset,
                                                       int maxGap) {
    const int count = static_cast<int>(sprites.size());
    int total = 0;
    for (const EnemySprite* sprite : sprites) total = toInt32(total + sprite->image->width() * scale);
    // Two sprites 100 wide in a row of 320 would get (320 - 200) / 3 = 40, cut to maxGap 24: left
    // starts at 48 and the centres are 98 and 222. Three of them get 20 / 4 = 5. Sprites wider
    // than the row together make the gap negative, and they overlap.
    const int gap = std::min((ROW_WIDTH - total) / (count + 1), maxGap);
    int left = (ROW_WIDTH - total - gap * (count - 1)) / 2;

    std::vector<EnemyPosition> positions;
    for (EnemySprite* sprite : sprites) {
        const double width = sprite->image->width() * scale;
        positions.push_back({sprite, left + width / 2, MONSTER_BOTTOM_Y + yOffset, sprite->defaultAlpha(), scale, scale,
                             sprite->floatingY(), sprite->defaultColor()});
        left = toInt32(left + width + gap);
    }
    return positions;
}

// The back row stands at y 208 - 32 = 176, at 0.8 of the size and with gaps of at most 10.
std::vector<EnemyPosition> Space::createBackRowPositions(const EnemySprites& sprites) {
    return createEnemyPositions(sprites, BACK_ROW_SCALE, BACK_FRONT_GAP, 10);
}

void Space::applyPositions(const std::vector<EnemyPosition>& positions) {
    for (const EnemyPosition& position : positions) position.apply();
}

Future<> Space::moveToPositions(const std::vector<EnemyPosition>& positions, double seconds) {
    std::vector<Future<>> moves;
    for (const EnemyPosition& position : positions) moves.push_back(position.createTween(seconds).play());
    // With nobody to move, the future is complete at once.
    return moves.empty() ? Futures::success() : Futures::parallel(moves);
}

// Gaps are not counted: widths of 200 and 120 just fit into 320. A total within ROW_WIDTH is what
// keeps the gap in createEnemyPositions from going negative. An enemy whose texture is not there
// is refused.
bool Space::checkEnableAddEnemy(const EnemyPtr& enemy, const EnemyPtr& excluded) const {
    const TexturePtr texture = _assets->getTexture(enemy->info()->getFullTextureName());
    if (!texture) return false;
    double total = texture->width() * EnemySprite::SCALE;
    for (const EnemySprite* sprite : getAliveFrontEnemySprite())
        if (sprite->enemy != excluded) total += sprite->image->width();
    return total <= ROW_WIDTH;
}

/// Leaves the newcomer tiny and unseen, ready to grow into its place.
void Space::joinFrontRow(const EnemyPosition& place) {
    // The UI is made while the sprite stands at its final place and size; only then is it shrunk
    // and hidden, for the caller's tween to bring it back.
    place.apply();
    frontEnemySprites.push_back(place.enemySprite);
    createEnemyUi(place.enemySprite);
    $(place.enemySprite).scale(0.1).alpha(0);
}

Future<std::optional<EnemyPosition>> Space::addCalledEnemy(EnemyPtr enemy, BattlerPtr subject) {
    EnemySprites row = getAliveFrontEnemySprite();
    const Ref<EnemySprite> newcomer = row.emplace_back(createEnemySpriteAndShadow(enemy));
    std::vector<EnemyPosition> positions = createEnemyPositions(row);
    // Without the caller's place in the list, moveToPositions does not touch the caller. The
    // newcomer was added last, so its place is still at the back.
    const std::optional<EnemyPosition> callersPlace = takePositionOf(getEnemySprite(subject), positions);

    joinFrontRow(positions.back());
    // It starts 50 above its place, behind the others, and comes down while it grows.
    $(newcomer).y(newcomer->y() - 50).addToAt(enemySpritesContainer, 0);
    co_await moveToPositions(positions);
    co_return callersPlace;
}

Future<> Space::addMyoruneEnemy(EnemyPtr enemy, Ref<Fukidashi> balloon) {
    EnemySprites row = getAliveFrontEnemySprite();
    const Ref<EnemySprite> newcomer = row.emplace_back(createEnemySpriteAndShadow(enemy));
    newcomer->shadow->setVisible(false);
    std::vector<EnemyPosition> positions = createEnemyPositions(row);
    // The newcomer is in the row, so its place is always found. hatchEnemy moves it; the others
    // only make room.
    const EnemyPosition place = *takePositionOf(newcomer, positions);
    const Future<> makingRoom = moveToPositions(positions);
    return Futures::parallel(makingRoom, hatchEnemy(place, balloon));
}

// Place and balloon come by value, because addMyoruneEnemy returns while this coroutine is still
// waiting.
Future<> Space::hatchEnemy(EnemyPosition place, Ref<Fukidashi> balloon) {
    OJuggler* clock = $o()->juggler();
    EnemySprite* sprite = place.enemySprite;
    const auto ball =
        CharaImageHelper::createCharacterImage(BALL_IMAGE_INDEX, Direction::UP, CharaImageHelper::SECOND_FRAME);
    $(ball).scale(3).alpha(0).pos(place.x - 18, place.y - 80).addTo(this);
    // The word goes above the enemy's head, but not above the top of the screen.
    const double wordY =
        std::max(place.y - sprite->height() - 16 + 1.5 * sprite->enemy->info()->floatingY, BattleLayout::screenTop());

    balloon->stopFloat();
    clock->otween(ball, 0.6, Easing::EASE_OUT).alpha(1).y(place.y - 36).play();
    co_await clock->otween(balloon, 0.6, Easing::EASE_IN).pos(place.x - balloon->bgWidth / 2, wordY).play();
    co_await Futures::delayed(0.4);

    clock->otween(ball, 0.6, Easing::EASE_OUT).alpha(0).play().then(this, [ball] { ball->removeFromParent(); });
    // Has to come before the tween below, which grows the sprite from the tiny, unseen state left
    // here.
    joinFrontRow(place);
    enemySpritesContainer->addChild(sprite)->shadow->show();
    co_await place.createTween(0.3).play();
    co_await clock->otween(balloon, 0.3).delay(0.5).alpha(0).play();
    balloon->removeFromParent();
}

Future<> Space::toBack(EnemySprite* sprite) {
    // A sprite already in the back row is not listed a second time.
    if (std::exchange(sprite->isBack, true)) return Futures::success();
    // Set before the row is computed, since the places take over the default alpha and colour.
    sprite->setDefaultLook(0x999999, 0.8);
    backEnemySprites.emplace_back(sprite);
    std::erase(frontEnemySprites, sprite);
    sprite->watchOverFrontLine().then(this, [this, sprite] { backEnemySpritesContainer->addChild(sprite); });
    return moveToPositions(createBackRowPositions(backEnemySprites));
}

Future<> Space::backToFront() {
    // The list is emptied first, and the loop runs over its old contents.
    for (EnemySprite* sprite : std::exchange(backEnemySprites, {})) {
        sprite->isBack = false;
        sprite->setDefaultLook(0xFFFFFF, 1);
        // Stands at front row height and full size while its UI is made, 176 - (-32) = 208, then
        // returns to the back row's look so that the final tween starts from there.
        $(sprite).y(sprite->y() - BACK_FRONT_GAP).scale(1).addTo(enemySpritesContainer);
        createEnemyUi(sprite);
        $(sprite).y(sprite->y() + BACK_FRONT_GAP).scale(BACK_ROW_SCALE);
        frontEnemySprites.emplace_back(sprite);
    }
    return moveToPositions(createEnemyPositions(getAliveFrontEnemySprite()));
}

}  // namespace game
