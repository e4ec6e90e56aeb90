/*
 * Keeps a container stocked with drifting images, within limits taken from settings. As an actor
 * it switches between waitForTurn and spawnNext; each image gets a random texture and course,
 * moves by itself, and comes back through its signal to a pool for reuse. Textures and settings
 * must be in place before start, which spawns the first images at once. A scroll takes the spawner
 * out of the loop and slides the images, and a delayed restart can set both going again.
 */
#include "game/display/drift/DriftImageSpawner.h"

#include "game/scenes/map/MapEventScene.h"
#include "game/util/ScreenResolutionUtil.h"
#include "orvel/async/Futures.h"
#include "orvel/core/Orvel.h"
#include "orvel/util/RandomUtil.h"

namespace game {
namespace {

/// The strip beside the area that a scroll by that much brings into it.
Rectangle stripUncoveredBy(Point offset, const Rectangle& area) {
    Rectangle strip = area;
    if (offset.x != 0) {
        // For an area from 0 to 320, an offset of -32 gives a strip at 320 and one of 32 a strip
        // at -32, both 32 wide.
        strip.x = offset.x < 0 ? area.right() : area.left() - offset.x;
        strip.width = std::abs(offset.x);
    }
    if (offset.y != 0) {
        strip.y = offset.y < 0 ? area.bottom() : area.top() - offset.y;
        strip.height = std::abs(offset.y);
    }
    return strip;
}

int drawSign(bool mayReverse) {
    return mayReverse && RandomUtil::generateInt(0, 100) < 50 ? -1 : 1;
}

}  // namespace

DriftImageSpawner::DriftImageSpawner(DisplayObjectContainer* container, std::optional<Rectangle> area)
    : spawnArea(area ? *area : ScreenResolutionUtil::drawableArea()), screnArea(spawnArea), _container(container) {}

void DriftImageSpawner::start() {
    setUpdateFunc(this, &DriftImageSpawner::waitForTurn);
    joinLoop();
    // These begin in the showing phase, already one phase along their course, so that the area
    // isn't empty at first.
    for (int count = 0; count < settings.firstNum; ++count) spawn(spawnArea, DriftImage::SHOWING);
}

void DriftImageSpawner::joinLoop() {
    stop();
    if (_container) $o()->addActor(this, _container);
}

void DriftImageSpawner::stop() {
    $o()->removeActor(this);
}

void DriftImageSpawner::pause() {
    // restartLater reads this flag, so a scroll that ends during a pause doesn't put the spawner
    // back in the loop.
    _isPaused = true;
    stop();
    for (DriftImage* image : _drifting) image->pause();
}

void DriftImageSpawner::resume() {
    _isPaused = false;
    joinLoop();
    for (DriftImage* image : _drifting) image->resume();
}

void DriftImageSpawner::dispose() {
    stop();
    cancelBindings();
}

// ---- Spawning

void DriftImageSpawner::waitForTurn() {
    // The wall clock can be set back.
    const Millis sinceLast = std::abs(Runtime::current().clock().now() - _lastSpawn);
    // The interval is in seconds and the clock in milliseconds: 0.5 means 500. When the area has
    // been full for longer than that, a freed place is taken at the next check.
    if (std::ssize(_drifting) < settings.maxImageNum && sinceLast >= settings.spawnMinInterval * 1000)
        setUpdateFunc(this, &DriftImageSpawner::spawnNext);
}

void DriftImageSpawner::spawnNext() {
    spawn(spawnArea, DriftImage::FADE_IN);
    // Only spawns from here count towards the interval, not the first images or those added for a
    // scroll.
    _lastSpawn = Runtime::current().clock().now();
    setUpdateFunc(this, &DriftImageSpawner::waitForTurn);
}

void DriftImageSpawner::spawn(const Rectangle& area, DriftImage::Phase phase) {
    // This also keeps takeImage from drawing an index out of an empty range.
    if (textures.empty()) return;
    const Ref<DriftImage> image = takeImage();
    image->setBlendMode(settings.blendMode);
    image->setSmoothing(settings.textureSmoothing);
    _drifting.push_back(_container->addChild(image));
    image->start(drawCourse(area), phase);
}

Ref<DriftImage> DriftImageSpawner::takeImage() {
    const int index = drawFrom({0, static_cast<int>(textures.size()) - 1});
    // There is one pool for each texture, since an image keeps its texture and index for life.
    std::vector<Ref<DriftImage>>& pool = _idle[index];
    if (pool.empty()) {
        pool.push_back(make<DriftImage>(textures[index], screnArea, index));
        // Bound once, when the image is made; a reused image still has its listener.
        pool.back()->sigRemoved.add(this, &DriftImageSpawner::onImageRemoved);
    }
    const Ref<DriftImage> image = pool.back();
    pool.pop_back();
    return image;
}

DriftImage::Course DriftImageSpawner::drawCourse(const Rectangle& area) const {
    DriftImage::Course course;
    auto& keyframes = course.keyframes;
    // Made in this order because each later keyframe is built from the one before it.
    keyframes[0] = settings.inParam.createParameter();
    keyframes[1] = settings.waitParam.createParameter(keyframes[0]);
    keyframes[2] = settings.waitParam2.createParameter(keyframes[1]);
    keyframes[3] = settings.outParam.createParameter(keyframes[2]);
    // The settings hold hundredths of a second, so a drawn 250 lasts 2.5 seconds.
    course.seconds = {drawFrom(settings.inTime) / 100.0, drawFrom(settings.showingTime) / 100.0,
                      drawFrom(settings.outTime) / 100.0};

    keyframes[0].position.x = RandomUtil::generateInt(toInt32(area.left()), toInt32(area.right()));
    keyframes[0].position.y = RandomUtil::generateInt(toInt32(area.top()), toInt32(area.bottom()));
    Point speed;
    speed.x = drawFrom(settings.speedX);
    speed.y = drawFrom(settings.speedY);
    speed.x *= drawSign(settings.horizontalBoth);
    speed.y *= drawSign(settings.verticalBoth);
    // Positions that came with the parameters are replaced, so the speed is constant over the
    // whole course. From x 100 at speed 10, phases of 0.5, 3 and 1 seconds lead to 105, 135 and
    // 145.
    for (int phase = 0; phase < DriftImage::DONE; ++phase)
        keyframes[phase + 1].position = keyframes[phase].position + speed * course.seconds[phase];
    return course;
}

void DriftImageSpawner::onImageRemoved(DriftImage* image) {
    // Only an image still listed as drifting is pooled, so a repeated signal can't put it in the
    // pool twice.
    if (std::erase(_drifting, Ref(image)) > 0) _idle[image->imageIndex].push_back(image);
}

// ---- Scrolling

void DriftImageSpawner::scrollImage(double seconds, Point offset, int preSpawnCount, Restart restart) {
    // A scroll may exceed the usual maximum by the number of images it adds. With a maximum of 10,
    // 3 to add and 12 drifting, there is room for 1; when room is negative, none are added.
    const int room = settings.maxImageNum + preSpawnCount - static_cast<int>(_drifting.size());
    for (int count = 0; count < std::min(preSpawnCount, room); ++count)
        spawn(stripUncoveredBy(offset, spawnArea), DriftImage::SHOWING);

    stop();
    // The new images were spawned beforehand so that they slide into view with the others.
    for (DriftImage* image : _drifting) image->scroll(seconds, offset);
    // With NEVER, the images stand still after the slide and the spawner stays out of the loop
    // until another call restarts them.
    if (restart != Restart::NEVER) restartLater(seconds, offset, restart);
}

Future<> DriftImageSpawner::restartLater(double scrollSeconds, Point offset, Restart restart) {
    const auto* scene = as<MapEventScene>($o()->container()->currentScene());
    if (scene && restart == Restart::AFTER_MOVE) {
        EventController* events = scene->eventController;
        // An event may start before the save that follows a move, so whichever comes first ends
        // the wait.
        const Future<> eventStart = Futures::next(events->sigEventStart);
        co_await Futures::first(Futures::next(events->sigDoneSaveAfterMove), eventStart);
    } else {
        // restartMove continues from where an image stands, so the slide has to be over by then. A
        // scroll of 0.5 seconds leads to a restart after about 0.61, with the delay below.
        co_await Futures::delayed(scrollSeconds + 0.01);
    }
    co_await Futures::delayed(0.1);

    if (!_isPaused) joinLoop();
    for (DriftImage* image : _drifting) image->restartMove(offset);
}

void DriftImageSpawner::finishSimpleScroll() {
    // Loops over a copy, because the screen check can remove an image, and onImageRemoved then
    // erases it from _drifting.
    for (const auto images = _drifting; DriftImage * image : images) {
        image->finishMoveSimple();
        image->cehckScreenOut();
    }
}

}  // namespace game
