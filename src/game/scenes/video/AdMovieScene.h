#pragma once

#include "game/scenes/RpgVelquinBaseScene.h"
#include "platform/text/TextField.h"

namespace game {

/// A scene that shows a reward video. It sends exactly one of its signals, and whoever pushed it pops it.
class VideoScene : public RpgVelquinBaseScene {
public:
    bool globalTabVisible() const override { return false; }
    bool enableBackKey() const override { return false; }

    Signal<> sigComplete;
    Signal<> sigFail;
};

/// Fetches the next video and plays it, with the music paused.
class AdMovieScene : public VideoScene {
public:
    void initialize() override;

private:
    Future<> onActive();
    Future<bool> watchVideo();
};

/// For developers: a countdown in place of the video.
class DummyAdMovieScene : public VideoScene {
public:
    void initialize() override;
    void active() override;
    void inactive() override;

private:
    Future<> countDown(Ref<TextField> field);
};

}  // namespace game
