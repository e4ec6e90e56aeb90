/*
 * Plays the clips that a map's scripts ask for and keeps them in a table by command id.
 * loadAnimation queues the bundles those scripts name, and getAnimationAnim waits for the queue
 * before it hands one out. playAnimation makes a clip from the bundle, has placeAnimation put it
 * on a layer, and files it in `_animations`. Removal, lookup and the restart script all work from
 * that table.
 */
#include "game/display/anim/AskedTimeline.h"
#include "game/display/map/ExAnimClipWithAnimation.h"
#include "game/display/map/Map.h"
#include "game/model/event/Command.h"
#include "game/model/event/MapEvent.h"
#include "game/model/util/Path.h"
#include "orvel/core/Orvel.h"

namespace game {
namespace {

constexpr int ANIMATION_AMONG_EVENTS = 1;
constexpr int ANIMATION_OVER_MAP = 2;

/// The alignments of both axes count from the near edge over the middle to the far edge.
double alignedInCell(double tile, double cell, double length, int alignment) {
    // Negative when the clip is larger than its cell; a centred clip then juts out equally on both
    // sides. With tile 2, cell 36 and length 20 the room is 16, so the results are 72 for near, 80
    // for middle and 88 for far.
    const double room = cell - length;
    if (alignment == cmd::Animation::HALIGN_CENTER) return tile * cell + room / 2;
    return tile * cell + (alignment == cmd::Animation::HALIGN_RIGHT ? room : 0);
}

// Holds a reference of its own, because removeAnimation erases the table entry while the clip may
// still be fading.
Future<> discardClip(Ref<ExAnimClip> clip, std::optional<double> fadeSeconds) {
    if (fadeSeconds) co_await $o()->juggler()->otween(clip, *fadeSeconds).alpha(0).play();
    clip->removeFromParent();
    clip->dispose();
}

}  // namespace

void Map::loadAnimation(const MapEvent& mapEvent) {
    std::set<std::string> files;
    const auto collect = [&](const Script& script) {
        for (const CommandPtr& command : script)
            if (const auto* animation = command->as<cmd::Animation>()) files.insert(animation->fileName);
    };
    for (const EventPtr& event : mapEvent.events) collect(event->script);
    collect(mapEvent.startupScript);

    for (const std::string& file : files) _animationAssets->enqueueAnimZip(Path::getAnimFilePath(file), file);
    _animationsLoaded = _animationAssets->loadQueueAsync();
}

// The wait is a loop because another caller may have put a new load into `_animationsLoaded` by
// the time this one resumes.
Future<AnimBundlePtr> Map::getAnimationAnim(std::string fileName) {
    while (_animationsLoaded && !_animationsLoaded.isCompleted()) co_await _animationsLoaded;
    if (!_animationAssets->getAnimBundle(fileName)) {
        // One that no script names, but a hook or a fix-up plays.
        _animationAssets->enqueueAnimZip(Path::getAnimFilePath(fileName), fileName);
        _animationsLoaded = _animationAssets->loadQueueAsync();
        co_await _animationsLoaded;
    }
    const AnimBundlePtr bundle = _animationAssets->getAnimBundle(fileName);
    if (!bundle) throw IoError("There is no animation " + fileName);
    co_return bundle;
}

Future<> Map::playAnimation(cmd::Animation animation, std::optional<double> life) {
    const AnimBundlePtr bundle = co_await getAnimationAnim(animation.fileName);
    const auto clip = make<ExAnimClipWithAnimation>(
        askedTimeline(*bundle, animation.timelineName, Path::getAnimFilePath(animation.fileName)), animation);
    clip->setSmoothing(TextureSmoothing::NONE);
    clip->setTouchable(false);
    clip->life = life.value_or(animation.life);
    placeAnimation(clip, animation);
    clip->play();
    _animations[animation.id].push_back(clip);
}

void Map::placeAnimation(ExAnimClip* clip, const cmd::Animation& animation) {
    const double cell = TILE_SIZE * mapContainer->scaleX();
    clip->setScale(animation.scale / 100.0);
    clip->setPosition(alignedInCell(animation.x, cell, clip->width(), animation.hAlign),
                      alignedInCell(animation.y, cell, clip->height(), animation.vAlign));
    if (animation.layer != ANIMATION_AMONG_EVENTS && animation.layer != ANIMATION_OVER_MAP) {
        addChild(clip);
        return;
    }
    // The layers inside `mapContainer` are scaled with it, so its scale is divided out of position
    // and size. At scale 1.5 a left edge of 72 becomes 48, which is tile 2 of 24 units.
    clip->setPosition(clip->x() / mapContainer->scaleX(), clip->y() / mapContainer->scaleY());
    clip->setScaleX(clip->scaleX() / mapContainer->scaleX());
    clip->setScaleY(clip->scaleY() / mapContainer->scaleY());
    (animation.layer == ANIMATION_AMONG_EVENTS ? eventLayer : overMapLayer)->addChild(clip);
}

void Map::removeAnimation(int id, bool fadeOut, double fadeSeconds) {
    const auto isMeant = [id](const auto& entry) { return id == ALL_ANIMATIONS || entry.first == id; };
    for (const auto& entry : _animations) {
        if (!isMeant(entry)) continue;
        for (const auto& clip : entry.second) discardClip(clip, fadeOut ? std::optional(fadeSeconds) : std::nullopt);
    }
    // Fading clips leave the table at once too, so lookup by id and the restart script no longer
    // find them.
    std::erase_if(_animations, isMeant);
}

ExAnimClip* Map::getPlaingAnnimation(int id) const {
    const auto found = _animations.find(id);
    // front() has a clip to return: playAnimation adds an id together with its first clip, and
    // removeAnimation erases whole entries.
    return found == _animations.end() ? nullptr : found->second.front().get();
}

Script Map::toStartupScript() const {
    Script script;
    for (const auto& [id, clips] : _animations) {
        for (const auto& clip : clips) {
            cmd::Animation restart = clip->animation;
            // A clip without a life is written with 0.
            restart.life = toInt32(clip->life.value_or(0));
            script.push_back(makeCommand(std::move(restart)));
        }
    }
    return script;
}

}  // namespace game
