#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/battler/BattlerFwd.h"
#include "game/model/progress/InputNames.h"
#include "orvel/async/Future.h"
#include "platform/core/Clock.h"
#include "platform/core/TypedNames.h"

namespace game {

class SkillAbility;
struct Job;

/// Turns names into creatures, remembers the names that were entered, and suggests new ones.
class DiagnoseService : public Owner {
public:
    /// Of a normalised name, in UTF-16 units.
    static constexpr int MAX_NAME_LENGTH = MAX_DIAGNOSIS_NAME_LENGTH;

    static DiagnoseService& current();

    /// The rare ability that the last diagnosis gave, or null.
    const SkillAbility* lastRareSkill = nullptr;

    // ---- Creatures. None of them is added to the roster.

    /// The creature that a name gives with a crystal ball. With `consume` it needs and spends the ball, and gives null
    /// without one. `forReward` admits the special names that are kept for rewards.
    MemberPtr diagnose(int ballId, const std::string& name, bool consume = true, bool forReward = false);
    /// The job of that creature, before the early game replaces a weak or locked one.
    const Job* preComputeJob(int ballId, const std::string& name, bool forReward = false) const;
    /// The normalised name: without ASCII white space and without "・=-_.".
    static std::string getDiagnoseName(std::string_view name);

    /// A creature of a given job, at most at the job's level limit.
    MemberPtr debugCreate(const std::string& name, const Job* job, int level, bool noSkills = false);
    /// The level that a byte stands for, between the ball's lowest and the soul rank's highest.
    int computeLevel(int levelByte, int ballId) const;
    int computeLevelByName(const std::string& name, const Job* job) const;

    // ---- The names that were entered, normalised

    /// Loaded when it is first asked for.
    InputNames& getAlreadyInputNames();
    /// Makes these the history, and saves it.
    void saveInputNames(InputNames names);
    /// Empties the history, leaving no earlier generation of its file.
    void forgetInputNames();
    bool check(std::string_view name, int jobId = InputNames::ANY_JOB);
    /// Saves at once.
    void add(int jobId, std::string_view name);
    std::vector<InputName> getHeadInputNames();
    /// Up to `count` different names that the player has entered, in random order.
    std::vector<InputName> getRandomInputNames(int count);

    // ---- Suggestions and the server

    /// Up to three trend names, then ImpressionHelper's suggestions.
    std::vector<std::string> getRandomNames();
    /// What the other players type most. A list is kept for an hour.
    Future<std::vector<std::string>> getTrendNames(bool forceRefresh = false);
    /// The list that is at hand, however old; null, and a fetch, while there is none.
    std::vector<std::string>* getTrendNamesQuickly();
    /// Reports a name for the trends, unless it is one of the game's own.
    Future<bool> recordInputName(std::string name);

private:
    void spendBall(int ballId, const Member& born);

    std::optional<InputNames> _inputNames;
    std::optional<std::vector<std::string>> _trendNames;
    Millis _trendNamesExpires = 0;
};

}  // namespace game
