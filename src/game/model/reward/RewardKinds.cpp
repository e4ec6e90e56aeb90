/*
 * Words rewards for the player and pays them into a UserData record. Texts are put together at
 * call time from master data, so an id that resolves to nothing shows up there and not at
 * construction. `apply` changes the record directly, and the crystal reward also announces itself
 * through a signal. The creature reward works through `member()`, which its texts and its pay-out
 * share.
 */
#include "game/model/reward/RewardKinds.h"

#include "game/model/evolution/EvolutionHolder.h"
#include "game/model/history/HistoryGetCrystal.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHelper.h"
#include "game/model/job/JobRankHolder.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/service/MasterService.h"
#include "game/service/diagnose/DiagnoseService.h"

namespace game {

namespace {

// Shown for an item or an evolution that does not exist. Such a reward gives nothing.
constexpr const char* UNKNOWN_REWARD = "？？？？？";

}  // namespace

const MemberPtr& RewardMember::member() const {
    // `_made` doubles as the "already made" mark: a null pointer means that `createMember` has yet
    // to run. Without this cache the text could describe one creature and `apply` hand over
    // another.
    if (!_made) _made = createMember();
    return _made;
}

std::string RewardMember::displayText() const {
    return member()->job->displayName + " " + member()->displayName;
}

std::string RewardMember::explainText() const {
    return member()->job->explain;
}

// The creature shown is the one given; a repeat pay-out adds it again under its own id.
void RewardMember::apply(UserData& record) const {
    const MemberPtr& gift = member();
    JobHelper::checkNewJobAndAddExp(gift->job);
    record.addMember(gift);
}

MemberPtr RewardMember::createMember() const {
    const MemberPtr creature = DiagnoseService::current().diagnose(0, name, /*consume=*/false, /*forReward=*/true);
    // `ballId` holds a cause here, and it is set before `member()` caches the creature, so each
    // reader sees it marked as BONUS.
    creature->ballId = CreateMemberCause::BONUS;
    return creature;
}

std::string RewardItem::displayText() const {
    const Item stack(itemInfoId, num);
    if (!stack.itemInfo()) return UNKNOWN_REWARD;
    // A single item shows its bare name; with num 5 the count is part of the text.
    return num > 1 ? stack.nameWithNum() : stack.name();
}

std::string RewardItem::explainText() const {
    const ItemInfo* item = $master().getItemInfoById(itemInfoId);
    return item ? item->explain : "";
}

void RewardItem::apply(UserData& record) const {
    // An unknown id is skipped, so the record gets no item that master data cannot describe.
    if ($master().getItemInfoById(itemInfoId)) record.addItem(itemInfoId, num);
}

std::string RewardCrystal::displayText() const {
    return fmt::format("{}クリスタル", num);
}

std::string RewardCrystal::explainText() const {
    return "クリスタルがあると、冒険に役立つアイテムをショップで買えます。";
}

void RewardCrystal::apply(UserData& record) const {
    record.addFreeCrystal(num);
    // Sent after the crystals are added, so that listeners run against the updated record.
    record.sigGetCrystal.dispatch(HistoryGetCrystal::create(num, "ミッション報酬"));
}

std::string RewardMoney::displayText() const {
    return fmt::format("{}G", amount);
}

std::string RewardMoney::explainText() const {
    return "ゴールドは、強化合成をする際に消費します。";
}

void RewardMoney::apply(UserData& record) const {
    record.addMoney(amount);
}

std::string RewardEnableEvolution::displayText() const {
    const Evolution* evolution = EvolutionHolder::getById(evolutionId);
    return evolution ? evolution->job->displayName + "の書" : UNKNOWN_REWARD;
}

std::string RewardEnableEvolution::explainText() const {
    const Evolution* evolution = EvolutionHolder::getById(evolutionId);
    if (!evolution) return {};
    // Only the first base job is named, even when several can evolve.
    return evolution->baseJobs.at(0)->displayName + "が" + evolution->job->displayName + "に進化できるようになる。";
}

void RewardEnableEvolution::apply(UserData& record) const {
    // The evolution's id is also its flag number, so paying out twice leaves the flag set as
    // before.
    record.evolutionAvailableFlag.set(evolutionId);
}

std::string RewardAddLevelBonus::displayText() const {
    return fmt::format("{}の占い結果のレベル+{}", JobRankHolder::getNameById(jobRank), addLevel);
}

std::string RewardAddLevelBonus::explainText() const {
    return fmt::format("占い結果の職業が{}のとき、レベルを{}プラスする", JobRankHolder::getNameById(jobRank), addLevel);
}

void RewardAddLevelBonus::apply(UserData& record) const {
    // Bonuses add up: addLevel 5 applied twice raises the rank's entry by 10.
    record.addLevelEachRank.at(jobRank) += addLevel;
}

}  // namespace game
