#pragma once

#include "game/display/drift/DriftImage.h"
#include "orvel/async/Future.h"

namespace game {

/// Keeps images drifting through a container. Its settings, textures and areas are set before `start`.
/// Once started, it works until it is stopped or the container has gone.
class DriftImageSpawner : public InvisibleActor {
public:
    /// When the images drift on after a scroll.
    enum class Restart {
        /// On a map, once the move has been saved or an event has started, since either may cost a frame.
        AFTER_MOVE,
        AFTER_SCROLL,
        NEVER,
    };

    /// Without an area, over the drawable area of the screen.
    explicit DriftImageSpawner(DisplayObjectContainer* container, std::optional<Rectangle> area = {});

    void start();
    /// The images that are there drift to their end.
    void stop();
    void pause();
    void resume();
    /// The images stay in the container.
    void dispose();

    /// Slides all images, after up to `preSpawnCount` new ones have been put into the strip that comes into view.
    void scrollImage(double seconds, Point offset, int preSpawnCount, Restart restart = Restart::AFTER_MOVE);
    void finishSimpleScroll();

    /// In the order of spawning.
    const std::vector<Ref<DriftImage>>& driftingImages() const { return _drifting; }

    DriftSettings settings;
    std::vector<TexturePtr> textures;
    Rectangle spawnArea;
    /// An image that lies wholly beyond it is removed.
    Rectangle screnArea;

private:
    void joinLoop();
    void waitForTurn();
    void spawnNext();
    void spawn(const Rectangle& area, DriftImage::Phase phase);
    Ref<DriftImage> takeImage();
    DriftImage::Course drawCourse(const Rectangle& area) const;
    void onImageRemoved(DriftImage* image);
    Future<> restartLater(double scrollSeconds, Point offset, Restart restart);

    WeakRef<DisplayObjectContainer> _container;
    std::vector<Ref<DriftImage>> _drifting;
    /// By texture.
    std::map<int, std::vector<Ref<DriftImage>>> _idle;
    Millis _lastSpawn = 0;
    bool _isPaused = false;
};

}  // namespace game
