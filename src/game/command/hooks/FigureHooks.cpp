#include <fmt/format.h>

#include "game/command/execute/Execute.h"
#include "game/command/hooks/Hook.h"
#include "game/display/CharaImageHelper.h"
#include "game/display/Kit.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/util/ImageUtil.h"

// Effects on copies of the map's figures, which lie on the map above all its layers.
namespace game {
namespace {

constexpr double FIGURE_SIZE = 12;
constexpr double FIGURE_SCALE = 3;
constexpr double CELL_SIZE = FIGURE_SIZE * FIGURE_SCALE;

/// What one hook leaves for a later one. The map owns the absorbed copy. The silhouette is held until it is disposed
/// of or another is prepared, also once a strengthening flash has taken it off the map.
struct FigureCopies {
    WeakRef<Image> absorbed;
    Ref<Sprite> bright;
};

Character& figureOf(const MapEventScene& scene, int eventId) {
    Character* character = scene.eventController->getEventChara(eventId);
    if (!character || as<EmptyCharacter>(character))
        throw FormatError(fmt::format("Event {} shows no figure", eventId));
    // Its sheet lacks the figure, and the player has been told of the sheet, not of the script that asks for it.
    if (!character->currentImage()) throw IoError(fmt::format("Event {} is missing its figure", eventId));
    return *character;
}

Rectangle cellOf(const Character& character) {
    return {character.posX * CELL_SIZE, character.posY * CELL_SIZE, CELL_SIZE, CELL_SIZE};
}

Point middleOf(const Character& character) {
    return {(character.posX + 0.5) * CELL_SIZE, (character.posY + 0.5) * CELL_SIZE};
}

/// A copy in the figure's place, held at that height of its middle line; the event is erased.
Ref<Image> replaceByCopy(MapEventScene& scene, int eventId, double pivotY) {
    const Character& character = figureOf(scene, eventId);
    const auto copy = ImageUtil::cloneImage(character.currentImage());
    $(copy).pivot(FIGURE_SIZE / 2, pivotY).scale(FIGURE_SCALE).untouchable();
    copy->setPosition(middleOf(character).x, cellOf(character).y + pivotY * FIGURE_SCALE);
    scene.eventController->eraseEvent(character.event);
    single<FigureCopies>().absorbed = copy;
    return copy;
}

/// The figure's white silhouette, still transparent.
Ref<Sprite> prepareBright(MapEventScene& scene, int eventId) {
    const Character& character = figureOf(scene, eventId);
    const Rectangle cell = cellOf(character);
    const auto bright =
        $(make<Sprite>()).pos(cell.x, cell.y).scale(FIGURE_SCALE).alpha(0).untouchable().addTo(scene.map);
    const auto copy = $(ImageUtil::cloneImage(character.currentImage())).scale(1).addTo(bright);
    copy->setFilter(ColorMatrixFilter().adjustBrightness(1));
    single<FigureCopies>().bright = bright;
    return bright;
}

/// alpha_seconds
Future<> tweenBright(MapEventScene& scene, HookArguments arguments) {
    Sprite* bright = single<FigureCopies>().bright;
    if (!bright) return {};
    return scene.juggler()->otween(bright, arguments.real(1).value_or(0)).alpha(arguments.real(0).value_or(0)).play();
}

void disposeBright() {
    if (const Ref<Sprite> bright = std::exchange(single<FigureCopies>().bright, nullptr))
        bright->removeFromParent(true);
}

void absorb(MapEventScene& scene, HookArguments arguments) {
    const auto copy = replaceByCopy(scene, arguments.integer(), FIGURE_SIZE);
    // Under the topmost child, which is the animation that swallows it, but never under the tiles.
    scene.map->addChildAt(copy, std::max(scene.map->numChildren() - 1, 1));
    scene.juggler()->otween(copy, 0.06).scaleXY(2.25, 3.75).pingPong().play();
}

Future<> leap(MapEventScene& scene, HookArguments arguments) {
    Image* copy = single<FigureCopies>().absorbed;
    if (!copy) return {};
    OJuggler* clock = scene.juggler();
    clock->removeTweens(copy);
    clock->otween(copy, 0.04).scaleXY(1.95, 4.2).play();
    const Point landing{copy->x() + arguments.real().value_or(0), -ScreenResolutionUtil::offsetY() - 48};
    return clock->otween(copy, 0.4, Easing::EASE_OUT).pos(landing.x, landing.y).play();
}

/// imageIndex_eventId: that figure whirls into the event's, which flashes.
Future<> strengthenFlash(MapEventScene& scene, HookArguments arguments) {
    constexpr double HALF = FIGURE_SIZE / 2;
    OJuggler* clock = scene.juggler();
    const int eventId = arguments.integer(1);
    const Rectangle cell = cellOf(figureOf(scene, eventId));
    const Point middle = middleOf(figureOf(scene, eventId));

    Image* material = CharaImageHelper::createCharacterImage(arguments.integer(0));
    $(material).pos(cell.x, cell.bottom() + 240).scale(FIGURE_SCALE).pivot(HALF, HALF).addTo(scene.map);
    clock->otween(material, 0.1).delay(0.45).alpha(0).play().then(material, [material] {
        material->removeFromParent();
    });
    co_await clock->otween(material, 0.5).pos(middle.x, middle.y).rotation(MathUtil::degreeToRadian(1800)).play();

    const auto bright = $(prepareBright(scene, eventId)).alpha(1).pivot(HALF, HALF).point(middle).get();
    clock->otween(bright, 0.3).delay(0.1).alpha(0).play();
    co_await clock->otween(bright, 0.45).scale(7).play();
    bright->removeFromParent(true);
}

Future<> heartbeat(MapEventScene& scene, Ref<Image> figure) {
    OJuggler* clock = scene.juggler();
    const Future<> beat = clock->delay(0.8);
    clock->otween(figure, 0.1).scale(3.6).pingPong(1).play();
    co_await clock->otween(figure, 0.15).color(0xFF6666).play();
    co_await clock->otween(figure, 0.2).color(0xFFFFFF).play();
    co_await beat;
}

/// Leaves the map white.
Future<> evolutionFlash(MapEventScene& scene, HookArguments arguments) {
    constexpr int BEATS = 3;
    OJuggler* clock = scene.juggler();
    const auto copy = scene.map->addChild(replaceByCopy(scene, arguments.integer(), FIGURE_SIZE / 2));
    const auto assets = make<OAssetManager>();
    assets->enqueue("img/shining.png");
    co_await assets->loadQueueAsync();

    co_await clock->delay(0.2);
    for (int beat = 0; beat < BEATS; ++beat) co_await heartbeat(scene, copy);
    const auto light =
        $t(assets->neededTexture("shining")).pivotCenter().point(copy->position()).scale(0).addTo(scene.map);
    co_await clock->otween(light, 0.3).scale(10).rotation(MathUtil::degreeToRadian(15)).play();
    execute(scene, cmd::FilterIn{.color = 0xFFFFFF, .alpha = 255, .time = 0.01});

    co_await clock->delay(0.1);
    copy->removeFromParent(true);
    light->removeFromParent(true);
}

}  // namespace

Hooks figureHooks() {
    static const Hook HOOKS[] = {
        {"bright_chara_ready*", [](MapEventScene& scene, HookArguments id) { prepareBright(scene, id.integer()); }},
        {"bright_chara_tween*", tweenBright},
        {"bright_chara_dispose", disposeBright},
        {"absorb*", absorb},
        {"leap*", leap},
        {"stregthen_effect*", strengthenFlash},
        {"start_evolution*", evolutionFlash},
    };
    return HOOKS;
}

}  // namespace game
