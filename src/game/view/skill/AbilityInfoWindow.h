#pragma once

#include <optional>

#include "game/model/ability/LearnedSkill.h"
#include "game/model/battler/BattlerFwd.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// What the windows of passive abilities have in common. They are 295 wide, and untouchable.
class AbilityWindowFrame : public FramedWindow {
public:
    Ref<TextField> tfName;
    Ref<TextField> labelTrigger, tfTriggerRate;
    Ref<TextField> tfExplain;

protected:
    explicit AbilityWindowFrame(double height);

    /// An empty text hides the label too.
    void showRate(const std::string& rate);
};

/// 67 high, with a row for the level and the number of firings.
class AbilityInfoWindowView2 : public AbilityWindowFrame {
public:
    Ref<TextField> labelLevel, tfLevel;
    Ref<TextField> labelTriggerCount, tfTriggerCount;

protected:
    AbilityInfoWindowView2();

    /// An individuality shows no level.
    void showAbility(const SkillAbility& ability, const std::string& level, const std::string& explain);
    /// An empty text hides the label too.
    void showCount(const std::string& count);
};

/// An ability that a creature has learned, by default at its own level.
class AbilityInfoWindow : public AbilityInfoWindowView2 {
public:
    /// With a member it tells how often the ability has fired.
    explicit AbilityInfoWindow(const LearnedAbility& learned, std::optional<int> level = {},
                               MemberPtr member = nullptr);

    void replace(const LearnedAbility& learned, std::optional<int> level = {});

private:
    MemberPtr _member;
};

/// An ability that nobody need have learned. The level matters only to an individuality's explanation.
class AbilityInfoWindow2 : public AbilityInfoWindowView2 {
public:
    explicit AbilityInfoWindow2(const SkillAbility* ability, int level = 1) { replace(ability, level); }

    void replace(const SkillAbility* ability, int level = 1);
};

/// 50 high.
class IndividualityWindow : public AbilityWindowFrame {
public:
    explicit IndividualityWindow(const LearnedAbility& learned) : AbilityWindowFrame(50) { replace(learned); }

    void replace(const LearnedAbility& learned);
};

}  // namespace game
