/*
 * Brings a battle into view. animateOpening looks for a boss when the stage in play allows it,
 * then runs either a short zoom or a slow pull back from the boss's face. The table of face
 * offsets serves twice: an id listed there marks the enemy as a boss, and its number aims the
 * camera. Both openings fade out the colour overlay of the Space, which has to be up before they
 * start, as hideColorOverlay throws without one.
 */
#include "game/scenes/battle/OpeningAnimeHelper.h"

#include "game/model/enemy/Enemy.h"
#include "game/model/flag/Progress.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/stage/Stage.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/service/BattleService.h"
#include "orvel/display/ad/AdManagerWithBalances.h"
#include "orvel/util/ColorUtil.h"

namespace game {

namespace {

// Added to the y of the boss's feet, so a negative number lies higher. A new row also gives that
// enemy the boss's opening.
constexpr std::pair<std::string_view, int> FACE_OFFSET_OF_BOSS[] = {
    {"6", -88},   {"16", -50},  {"27", -76},   {"31", -76},   {"51", -90},   {"64", -142},
    {"66", -155}, {"71", -155}, {"106", -168}, {"108", -142}, {"149", -100},
};

// The name is captured by value, since the message is written long after the caller's string is
// gone.
void announceAfter(double seconds, BattleScene& scene, const std::string& name) {
    scene.juggler()->delay(seconds).then(&scene, [&scene, name] { scene.ui->message->add(name + "があらわれた。\n"); });
}

// The zoom outlasts the rest, with 1.1 s against 0.5 s for the overlay and 0.3 s for the message,
// so waiting for it alone is enough.
Future<> playNormalOpening(BattleScene& scene) {
    announceAfter(0.3, scene, "敵");
    scene.space->setScale(1.25);
    scene.space->hideColorOverlay(0.5);
    return scene.juggler()->otween(scene.space, 1.1, Easing::EASE_OUT).scale(1).play();
}

// A lone enemy gives its plain name. In a group the first one flagged as boss lends its display
// name, or the given boss if none is flagged, with a plural ending.
std::string nameInBossOpening(const EnemyPtr& boss) {
    const EnemyList front = $battle().enemyParty->enemys();
    if (front.size() == 1) return boss->info()->name;
    const auto leader = std::ranges::find_if(front, &Enemy::isBoss);
    return (leader == front.end() ? boss : *leader)->displayName + "達";
}

// Seen from the start, the overlay is gone at 1.2 s, the face lights up until 4.2 s, the zoom out
// begins at 2.2 s, the message comes at 4.8 s and the end at 5.4 s. The boss is taken by value to
// outlive the waits.
Future<> playBossOpening(BattleScene& scene, EnemyPtr boss) {
    OJuggler* clock = scene.juggler();
    Space* space = scene.space;
    const EnemySprite* sprite = space->getEnemySprite(boss);
    // Only the top left corner is lit at first.
    const auto lightUp = [image = sprite->image.get()](double level) {
        const int grey = toInt32(level);
        for (const int corner : {1, 2, 3}) image->setVertexColor(corner, ColorUtil::toRgb(grey, grey, grey));
    };
    // The offset is dereferenced unchecked, which holds because getBoss only returns enemies that
    // have one.
    const double offset = sprite->globalY() + *OpeningAnimeHelper::getOffset(boss->info()->id) +
                          ScreenResolutionUtil::offsetY() - ScreenResolutionUtil::drawableArea().height / 2 -
                          (AdManagerWithBalances::isShowBanner() ? 0 : 25);
    lightUp(0);
    // Pivot and position shift by the same amount, which cancels out at scale 1, so the zoom ends
    // with the field in its usual place. A point 10 below the pivot shows 40 below it at scale 4.
    $(space).pivot(space->pivotX(), space->pivotY() + offset).y(space->y() + offset).scale(4);
    space->background->setColor(0x000000);

    co_await clock->delay(0.4);
    co_await space->hideColorOverlay(0.8);
    // Not awaited: the light goes on growing while the steps below run.
    clock->otween(sprite->image, 3).animate(0, 255, lightUp).play();
    co_await clock->delay(1);
    clock->otween(space->background, 1.4, Easing::EASE_IN).color(0xFFFFFF).play();
    announceAfter(2.6, scene, nameInBossOpening(boss));
    co_await clock->otween(space, 3.2, Easing::EASE_IN).scale(1).play();
}

}  // namespace

std::optional<int> OpeningAnimeHelper::getOffset(const std::string& enemyId) {
    for (const auto& [id, offset] : FACE_OFFSET_OF_BOSS)
        if (id == enemyId) return offset;
    return std::nullopt;
}

// Tests whether an offset exists, not its value, so an offset of 0 would count too.
EnemyPtr OpeningAnimeHelper::getBoss(const EnemyParty& party) {
    for (const EnemyPtr& enemy : party.enemys())
        if (getOffset(enemy->info()->id)) return enemy;
    return nullptr;
}

Future<> OpeningAnimeHelper::animateOpening(BattleScene& scene) {
    const Stage* stage = Progress::stageInPlay();
    // Outside the main stages a listed enemy gets the normal opening; with no stage in play it is
    // still treated as a boss.
    const EnemyPtr boss = !stage || stage->isMainStage() ? getBoss(*$battle().enemyParty) : nullptr;
    return boss ? playBossOpening(scene, boss) : playNormalOpening(scene);
}

}  // namespace game
