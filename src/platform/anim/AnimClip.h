#pragma once

#include <string_view>
#include <vector>

#include "platform/anim/AnimTimeline.h"
#include "platform/display/Sprite.h"

namespace platform {

/// Plays a timeline; its children are the layers that show something on the current frame, under their names. It starts
/// stopped on frame 1, runs in real time while on the stage, and shows its last frame for at least one frame of the
/// game however fast it plays.
class AnimClip : public Sprite {
public:
    /// A negative frame rate stands for the timeline's own. A clip that is not self-driven waits for `advanceTime`.
    explicit AnimClip(AnimTimelinePtr timeline, double frameRate = -1, bool isSelfDriven = true);
    ~AnimClip() override;

    /// The volume, from 0 to 1, of the sounds inside every clip of the running game.
    static double soundVolume();
    static void setSoundVolume(double volume);

    const AnimTimeline& timeline() const { return *_timeline; }
    int currentFrame() const { return _frame; }
    int totalFrames() const { return _timeline->totalFrames; }
    bool isPlaying() const { return _isPlaying; }

    /// A clip that has played to its end starts again from frame 1.
    void play();
    /// Timelines inside the clip play on.
    void stop() { _isPlaying = false; }
    /// Frames are kept within the timeline; an unknown label is reported as a defect.
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    void advanceTime(double seconds);

    bool loop() const { return _loops; }
    void setLoop(bool loop) { _loops = loop; }
    double frameRate() const { return _frameRate; }
    void setFrameRate(double frameRate) { _frameRate = frameRate; }
    TextureSmoothing smoothing() const { return _smoothing; }
    void setSmoothing(TextureSmoothing smoothing);
    bool soundMuted() const { return _isMuted; }
    void setSoundMuted(bool muted);

    void dispose() override;

protected:
    void passTime(double seconds) override { advanceTime(seconds); }

private:
    struct LayerView;

    int frameOf(std::string_view label) const;
    void step();
    void goTo(int frame);
    void soundFrame();
    void showFrame();
    void showLayer(const AnimLayer& layer, LayerView& view, int& childIndex);
    void handDown(DisplayObject& child, std::uint32_t tint);

    AnimTimelinePtr _timeline;
    std::vector<LayerView> _views;
    int _frame = 1;
    double _frameRate;
    /// Frames' worth of time that has not been played yet.
    double _framesDue = 0;
    bool _isPlaying = false;
    bool _loops;
    bool _hasSounded = false;
    /// The last frame was reached by playing, not by a jump.
    bool _hasEnded = false;
    bool _isMuted = false;
    TextureSmoothing _smoothing = TextureSmoothing::BILINEAR;
    /// What the clips around this one multiply its colours by.
    std::uint32_t _inheritedTint = 0xFFFFFF;
};

}  // namespace platform
