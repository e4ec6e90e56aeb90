#pragma once

#include "game/scenes/battle/field/BattlerSprite.h"
#include "game/scenes/battle/steps/BattleTask.h"

namespace game {

/// A step that acts on battlers' sprites. It passes over those of a kind that it has nothing to do with.
class SpriteTask : public BattleTask {
public:
    explicit SpriteTask(BattlerSprites targets) : _targets(std::move(targets)) {}

protected:
    template <class Kind>
    std::vector<Kind*> targetsOf() const {
        std::vector<Kind*> found;
        for (BattlerSprite* target : _targets)
            if (Kind* match = as<Kind>(target)) found.push_back(match);
        return found;
    }

    const BattlerSprites _targets;
};

class ColorBlinkTask : public SpriteTask {
public:
    ColorBlinkTask(BattlerSprites targets, double seconds, std::uint32_t color, bool wait)
        : SpriteTask(std::move(targets)), _seconds(seconds), _color(color), _wait(wait) {}
    Future<> start() override;

private:
    double _seconds;
    std::uint32_t _color;
    bool _wait;
};

class BlinkEnemyTask : public SpriteTask {
public:
    BlinkEnemyTask(BattlerSprites targets, double seconds, bool wait)
        : SpriteTask(std::move(targets)), _seconds(seconds), _wait(wait) {}
    Future<> start() override;

private:
    double _seconds;
    bool _wait;
};

/// Lets each enemy's gauge run to the value at its place in the list, or else to its present HP.
class ShowEnemyMeterTask : public SpriteTask {
public:
    ShowEnemyMeterTask(BattlerSprites targets, std::vector<int> values)
        : SpriteTask(std::move(targets)), _values(std::move(values)) {}
    Future<> start() override;

private:
    std::vector<int> _values;
};

class EraseEnemyTask : public SpriteTask {
public:
    EraseEnemyTask(BattlerSprites targets, bool wait) : SpriteTask(std::move(targets)), _wait(wait) {}
    Future<> start() override;

private:
    bool _wait;
};

class MemberBeingDeadTask : public SpriteTask {
public:
    using SpriteTask::SpriteTask;
    Future<> start() override;
};

class ReviveTask : public SpriteTask {
public:
    using SpriteTask::SpriteTask;
    Future<> start() override;
};

/// A balloon, for as long as its text takes to read. It needs no scene, and does nothing without a speaker.
class SpeakTask : public BattleTask {
public:
    SpeakTask(BattlerSprite* speaker, std::string text, bool logged = true)
        : _speaker(speaker), _text(std::move(text)), _logged(logged) {}
    Future<> start() override;

private:
    Ref<BattlerSprite> _speaker;
    std::string _text;
    bool _logged;
};

}  // namespace game
