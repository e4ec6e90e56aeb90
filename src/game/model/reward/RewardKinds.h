/*
 * Declares the concrete rewards, which keep only the name, ids or amounts they were built with and
 * resolve them when shown or applied. Their constructors check nothing, so lookups happen in the
 * methods. Since a reward is shared through a pointer to const, its methods are const, and
 * RewardMember alone changes after construction, by caching its creature.
 */
#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/model/reward/Reward.h"

namespace game {

class RewardMember : public Reward {
public:
    std::string name;

    explicit RewardMember(std::string memberName) : name(std::move(memberName)) {}

    /// Made on the first read; every later read, and every `apply`, gives this same creature.
    const MemberPtr& member() const;

    std::string displayText() const override;
    std::string explainText() const override;
    void apply(UserData& record) const override;

private:
    MemberPtr createMember() const;

    // Null until `member()` is first called; mutable because that call is const.
    mutable MemberPtr _made;
};

class RewardItem : public Reward {
public:
    // Key into the item master data; an id without an entry is accepted here and gives nothing on
    // `apply`.
    int itemInfoId;
    int num;

    RewardItem(int itemId, int count) : itemInfoId(itemId), num(count) {}

    std::string displayText() const override;
    std::string explainText() const override;
    void apply(UserData& record) const override;
};

class RewardCrystal : public Reward {
public:
    int num;

    explicit RewardCrystal(int count) : num(count) {}

    std::string displayText() const override;
    std::string explainText() const override;
    void apply(UserData& record) const override;
};

class RewardMoney : public Reward {
public:
    int amount;

    explicit RewardMoney(int gold) : amount(gold) {}

    std::string displayText() const override;
    std::string explainText() const override;
    void apply(UserData& record) const override;
};

class RewardEnableEvolution : public Reward {
public:
    // Serves both as the key for EvolutionHolder and as the flag number in the record.
    int evolutionId;

    explicit RewardEnableEvolution(int id) : evolutionId(id) {}

    std::string displayText() const override;
    std::string explainText() const override;
    void apply(UserData& record) const override;
};

class RewardAddLevelBonus : public Reward {
public:
    // Picks the rank's name for the texts and the entry of `addLevelEachRank` that grows.
    int jobRank;
    int addLevel;

    RewardAddLevelBonus(int rank, int levels) : jobRank(rank), addLevel(levels) {}

    std::string displayText() const override;
    std::string explainText() const override;
    void apply(UserData& record) const override;
};

}  // namespace game
