#pragma once

#include "game/scenes/fusion/show/StrengthenDisplayHelper.h"
#include "game/task/ModalTask.h"

namespace game {

/// A show about something that the record already holds. It completes when the player leaves it.
class AbstractGattaiTask : public FutureTask<> {
protected:
    AbstractGattaiTask(Scene* host, MemberPtr base, OAssetManager* sounds);

    static std::vector<Ref<Image>> figuresOf(const MemberList& materials);
    /// Sets the stage for items in place of creatures.
    std::vector<Ref<Image>> useItemIcons(const TexturePtr& icon, int count);

    /// The base comes in, and the materials circle it and fly into it.
    Future<> startGattaiAnime(std::vector<Ref<Image>> materials);
    /// From the stage's bundle to its result window. False when there is no bundle, and nothing has been shown.
    Future<bool> playUpToResult(std::vector<Ref<Image>> materials);
    /// One after the other, over a dark screen.
    Future<> announce(std::vector<Ref<ModalTask<>>> announcements);
    /// Brings in "完了" and the status button, and waits for the former.
    Future<> addButton();

    const WeakRef<Scene> scene;
    const Ref<OAssetManager> assets;
    const Ref<StrengthenDisplayHelper> helper;

private:
    Future<> showStatusButton();
};

/// A show in which the base gains experience.
class AbstractStrengthenGattaiTask : public AbstractGattaiTask {
protected:
    AbstractStrengthenGattaiTask(Scene* host, StrengthenResult result, OAssetManager* sounds);

    /// Up to the end of the skill announcements. False when it had to be skipped.
    Future<bool> playGains(std::vector<Ref<Image>> materials);

    const StrengthenResult& strengthenResult() const { return *helper->strengthenResult; }

private:
    Future<> showNewSkillAndAddSkillExp();
};

}  // namespace game
