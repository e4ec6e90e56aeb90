#pragma once

#include "game/display/drift/DriftSettings.h"
#include "orvel/core/ActorSprite.h"

namespace game {

/// One wisp of mist, or one rock. It takes itself off the display at the end of its course or beyond its area.
class DriftImage : public ActorImage {
public:
    enum Phase { FADE_IN, SHOWING, FADE_OUT, DONE };

    /// A phase leads from its own keyframe to the next.
    struct Course {
        std::array<DriftParameter, DONE + 1> keyframes;
        std::array<double, DONE> seconds{};
    };

    DriftImage(TexturePtr texture, const Rectangle& screenArea, int textureIndex);

    void start(const Course& course, Phase phase);
    void pause() { noWork(); }
    /// A scroll in progress is dropped.
    void resume();

    /// Slides that far, and then stands still.
    void scroll(double seconds, Point offset);
    /// Jumps to the end of its last scroll, if it has had one.
    void finishMoveSimple();
    /// Goes on from where it stands, with the rest of its course shifted.
    void restartMove(Point offset);
    void cehckScreenOut();

    const int imageIndex;
    Signal<DriftImage*> sigRemoved;

private:
    struct Scroll {
        Point from;
        Point offset;
        double seconds;
        double passed = 0;
    };

    void beginPhase();
    void drift(double dt);
    void slide(double dt);
    void remove();

    Rectangle _screenArea;
    Course _course;
    int _phase = DONE;
    double _passedTime = 0;
    double _lastDelta = 0;
    std::optional<Scroll> _scroll;
};

}  // namespace game
