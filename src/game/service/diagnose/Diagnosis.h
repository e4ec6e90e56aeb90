#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/battler/BattlerFwd.h"
#include "game/model/member/UniqueName.h"
#include "game/service/diagnose/NameNumbers.h"

namespace game {

/// What one normalised name gives with one crystal ball. It reads the soul rank, the story's progress and the special
/// names, and changes nothing. Players compare names, so the outcome must be the same on every machine.
class Diagnosis {
public:
    struct Outcome {
        MemberPtr member;
        const SkillAbility* rareAbility = nullptr;
    };

    Diagnosis(std::string name, int ballId, bool forReward);

    /// Before the early game replaces it.
    const Job* job() const;
    Outcome run() const;
    /// The name is a special one that is kept for rewards, and must not show up among the trends.
    bool isRewardName() const { return _isRewardName; }

    /// Runs from the ball's lowest level to the soul rank's highest, and lingers around the middle.
    static int computeLevel(int levelByte, int ballId);

private:
    int levelFor(const Job& job) const;
    void teachSkills(Member& member) const;
    void teachKnowledge(Member& member) const;
    const SkillAbility* teachRareAbility(Member& member) const;

    std::string _name;
    int _ballId;
    NameNumbers _numbers;
    /// Blank, and so without effect, for an ordinary name.
    UniqueName _special;
    std::optional<JobType> _jobType;
    bool _isRewardName = false;
};

}  // namespace game
