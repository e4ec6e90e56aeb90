#pragma once

#include "game/model/result/MemberResults.h"
#include "game/scenes/fusion/show/GattaiShowScene.h"

namespace game {

class UseHappySeedTask : public AbstractStrengthenGattaiTask {
public:
    UseHappySeedTask(Scene* host, StrengthenResult result)
        : AbstractStrengthenGattaiTask(host, std::move(result), host->assets()) {}

    Future<> start() override;
};

class UseSkillBookTask : public AbstractGattaiTask {
public:
    UseSkillBookTask(Scene* host, SkillLearnResult result, OAssetManager* sounds)
        : AbstractGattaiTask(host, result.member, sounds), _result(std::move(result)) {}

    Future<> start() override;

private:
    const SkillLearnResult _result;
};

class UseSkillSeedTask : public AbstractGattaiTask {
public:
    UseSkillSeedTask(Scene* host, AddSkillExpResult result, OAssetManager* sounds)
        : AbstractGattaiTask(host, result.member, sounds), _result(std::move(result)) {}

    Future<> start() override;

private:
    const AddSkillExpResult _result;
};

/// Plays the use of an item over the screen that asked for it.
class UseStrengthenItemScene : public GattaiShowScene {
public:
    /// Pushes the scene with a new show of that kind, and completes at "完了". Popping it is left to the caller.
    template <class Show, class... Args>
    static Future<> present(Args... args) {
        const auto scene = make<UseStrengthenItemScene>();
        scene->task = make<Show>(scene, std::move(args)...);
        return scene->enter();
    }

private:
    Future<> enter();
    void onShowEnded() override;

    Completer<> _completed;
};

}  // namespace game
