/*
 * Declares the steps for messages, the status panel, flashes, shakes, tints, tweens, sounds and
 * the way out of the battle. Each one stores its arguments when the list is built and touches the
 * scene in start(), once its turn has come.
 */
#pragma once

#include "game/scenes/battle/steps/BattleTask.h"
#include "orvel/animation/OTween.h"
#include "orvel/sound/OSound.h"

namespace game {

// The steps that act on the screen as a whole.

class ShowBattleMessageTask : public BattleTask {
public:
    ShowBattleMessageTask(std::string text, bool logged) : _text(std::move(text)), _logged(logged) {}
    Future<> start() override;

private:
    std::string _text;
    // False for a text that is shown without being logged.
    bool _logged;
};

class ClearBattleMessageTask : public BattleTask {
public:
    Future<> start() override;
};

class RefreshStatusPanelTask : public BattleTask {
public:
    Future<> start() override;
};

class FlashTask : public BattleTask {
public:
    // The flash runs in full without the wait too, beside the steps that follow.
    FlashTask(int count, bool wait) : _count(count), _wait(wait) {}
    Future<> start() override;

private:
    int _count;
    bool _wait;
};

class ShakeTask : public BattleTask {
public:
    explicit ShakeTask(double seconds) : _seconds(seconds) {}
    Future<> start() override;

private:
    // Both the length of the shake and the time that the step takes.
    double _seconds;
};

/// Tints the battlefield's background.
class ColorBgTask : public BattleTask {
public:
    ColorBgTask(std::uint32_t color, double seconds, bool wait) : _color(color), _seconds(seconds), _wait(wait) {}
    Future<> start() override;

private:
    std::uint32_t _color;
    double _seconds;
    bool _wait;
};

class TweenTask : public BattleTask {
public:
    TweenTask(OTween* tween, bool wait) : _tween(tween), _wait(wait) {}
    Future<> start() override;

private:
    // Held from the building of the list until the step plays it, which may be much later.
    Ref<OTween> _tween;
    bool _wait;
};

/// One of the battle scene's own sounds.
class PlaySeTask : public BattleTask {
public:
    explicit PlaySeTask(std::string soundName) : name(std::move(soundName)) {}
    Future<> start() override;

    // Fixed when the list is built, as with the sound chosen from a list of hits.
    const std::string name;
};

/// Leaves the battle.
class TransitMapSceneTask : public BattleTask {
public:
    Future<> start() override;
};

}  // namespace game
