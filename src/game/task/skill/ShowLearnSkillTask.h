#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/task/ModalTask.h"
#include "orvel/assets/OAssetManager.h"

namespace game {

class Skill;

/// A skill's window over a line of text, until the player says OK.
class AnnounceSkillTask : public ModalTask<> {
protected:
    struct Announcement {
        Ref<DisplayObject> window;
        std::string text;
        std::uint32_t color = 0xFFFFFF;
        /// Stands above the text and begins its sentence; may be null.
        Ref<DisplayObject> lead;
    };

    AnnounceSkillTask(DisplayObjectContainer* container, bool bgDarken) : ModalTask(container), _bgDarken(bgDarken) {}

    Future<> announce(Announcement announcement);

private:
    bool _bgDarken;
};

/// Announces a skill that was learned, awakened, or inherited from `material`.
class ShowLearnSkillTask : public AnnounceSkillTask {
public:
    /// "se_learn_skill" comes from `assets`, or else from the current scene's.
    ShowLearnSkillTask(const Skill* learned, bool learnByLevelup, OAssetManager* assets, bool bgDarken = true,
                       MemberPtr base = nullptr, MemberPtr material = nullptr,
                       DisplayObjectContainer* container = nullptr, int skillLevel = 1);

    const Skill* const skill;

private:
    Future<> run() override;
    std::string text() const;
    Ref<DisplayObject> createMaterialDisplayObject() const;

    bool _learnByLevelup;
    Ref<OAssetManager> _assets;
    MemberPtr _base;
    MemberPtr _material;
    int _skillLevel;
};

/// Presents the rare ability that a creature was born with. Without assets it is silent.
class ShowRareSkillTask : public AnnounceSkillTask {
public:
    ShowRareSkillTask(const Skill* rare, OAssetManager* assets, bool bgDarken = true, MemberPtr base = nullptr,
                      DisplayObjectContainer* container = nullptr)
        : AnnounceSkillTask(container, bgDarken), skill(rare), _assets(assets), _base(std::move(base)) {}

    const Skill* const skill;

private:
    Future<> run() override;

    Ref<OAssetManager> _assets;
    MemberPtr _base;
};

}  // namespace game
