#pragma once

#include "orvel/async/Futures.h"

namespace orvel {

/// The reward-video player of one ad network.
class RewardVideo : public Owner {
public:
    virtual ~RewardVideo() = default;

    /// Whether the player can be used.
    virtual bool init() = 0;
    /// Completes when a video is ready. It may never settle, so callers set a time limit; they share a pending one.
    Future<> preload();
    /// Completes with true when the reward was earned, and fails otherwise.
    Future<bool> play();

    /// A video that was shown has ended; with whether the reward was earned.
    Signal<bool> sigEndPlay;

protected:
    virtual bool isReady() const = 0;
    /// Asks the network for a video. Its reports end in endPreload().
    virtual void load() = 0;
    /// Has the network show the loaded video. Its reports end in earnReward() and endPlay().
    virtual void show() = 0;

    /// These ignore a report that nobody waits for.
    void endPreload(const std::optional<Failure>& failure = {});
    void earnReward() { _isRewarded = true; }
    void endPlay(bool keepsReward = true);

private:
    std::optional<Completer<>> _preloading;
    std::optional<Completer<bool>> _playing;
    bool _isRewarded = false;
};

}  // namespace orvel
