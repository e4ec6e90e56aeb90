#pragma once

#include "game/model/item/ItemInfoBook.h"
#include "game/model/item/ItemInfoSeed.h"
#include "game/model/result/StrengthenResult.h"
#include "game/task/ModalTask.h"
#include "orvel/assets/OAssetManager.h"

namespace game {

class ConfirmUseSkillItemDisplay;

/// Asks whether to use an item on a creature, uses it, and plays the show. It answers true when the player has left
/// the show, whose scene the caller then pops.
class ConfirmUseItemTask : public ModalTask<bool> {
protected:
    explicit ConfirmUseItemTask(MemberPtr member) : ModalTask(nullptr), choicedMember(std::move(member)) {}

    /// False when the player has said no, or the use was refused.
    virtual Future<bool> confirmAndUse() = 0;

    /// Drops the window in over a backdrop, from `from` to `to`. It leaves downwards when the answer is yes and back up
    /// to `from` when it is no, taking as long as it took to come.
    Future<bool> confirm(Ref<DisplayObject> window, const Entry& entry, Signal<>* sigUse, Signal<>* sigCancel);

    const MemberPtr choicedMember;
    /// The backdrop fades with the window also when the answer is yes.
    bool backdropLeavesOnUse = false;
    /// A refusal waits for the window and the backdrop to go. Otherwise the step answers it at once, and they go after.
    bool answersRefusalAfterExit = false;

private:
    static constexpr double BACKDROP_FADE_SECONDS = 0.2;

    Future<bool> run() final;
};

class ConfirmUseHappySeedTask : public ConfirmUseItemTask {
public:
    explicit ConfirmUseHappySeedTask(StrengthenResult testResult)
        : ConfirmUseItemTask(testResult.base), _testResult(std::move(testResult)) {
        backdropLeavesOnUse = true;
        answersRefusalAfterExit = true;
    }

private:
    Future<bool> confirmAndUse() override;

    const StrengthenResult _testResult;
};

class ConfirmUseSkillBookTask : public ConfirmUseItemTask {
public:
    ConfirmUseSkillBookTask(MemberPtr member, const ItemInfoBook* bookInfo, OAssetManager* sounds)
        : ConfirmUseItemTask(std::move(member)), _bookInfo(bookInfo), _assets(sounds) {}

private:
    Future<bool> confirmAndUse() override;
    /// False when the creature has no room for the skill, and the player makes none.
    Future<bool> makeRoom();
    Future<bool> choiceLeaveSkills(bool isAbility);

    const ItemInfoBook* const _bookInfo;
    const Ref<OAssetManager> _assets;
};

class ConfirmUseSkillSeedTask : public ConfirmUseItemTask {
public:
    ConfirmUseSkillSeedTask(MemberPtr member, const ItemInfoSeed* seedInfo, OAssetManager* sounds)
        : ConfirmUseItemTask(std::move(member)), _seedInfo(seedInfo), _assets(sounds) {}

private:
    Future<bool> confirmAndUse() override;

    const ItemInfoSeed* const _seedInfo;
    const Ref<OAssetManager> _assets;
};

}  // namespace game
