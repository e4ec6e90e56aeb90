/*
 * Applies the rules by which the record's numbers change, and tells listeners. Amounts added to
 * money, crystals, experience or stamina are summed in 64 bits and held to the int range, stored,
 * then announced by a signal. Experience flows from addExp into addRank, which raises the rank and
 * refills the stamina. Stamina also returns with the clock, once addUpdateStaminaActor has hooked
 * updateStamina to the frame event.
 */
#include "game/model/record/UserData.h"

#include "game/model/DebugConfig.h"
#include "game/model/flag/FlagId.h"
#include "game/model/party/Tactics.h"
#include "game/model/record/RestrictionPause.h"
#include "game/model/record/SoulRank.h"
#include "game/model/town/MemberId.h"
#include "game/model/town/TownHelper.h"
#include "game/model/util/Lists.h"
#include "orvel/time/DateSource.h"
#include "platform/core/Runtime.h"

namespace game {

// The live record, and the numbers that it keeps. The other UserData files hold the inventory, the roster, the
// progress and the saved form.

UserData::UserData() : tacticsId(Tactics::COSPA->id) {
    gflags.set(0);  // always on, so that a condition can name flag 0 for "none"
    // The saved form has no field for members, so this bit is set here and never comes from a
    // stream.
    members.set(MemberId::KENJU);
}

UserData& UserData::current() {
    return single<UserData>();
}

void UserData::reset() {
    const RestrictionPause pause;
    current() = UserData();
    // Made after the new record is in place and before sigReplace, so that listeners find the town
    // there.
    current().townRude = TownHelper::createIntialTown();
    current().sigReplace.dispatch();
}

void UserData::replace(UserData record) {
    current() = std::move(record);
    current().sigReplace.dispatch();
}

void UserData::setMoney(int money) {
    // The difference can be wider than an int: from -2,000,000,000 to 2,000,000,000 it is reported
    // as 2,147,483,647.
    const int change = saturateInt32(int64_t{money} - _money);
    _money = money;
    sigChangeMoney.dispatch(_money, change);
}

bool UserData::addFreeCrystal(int change) {
    const int balance = saturateInt32(int64_t{_freeCrystal} + change);
    if (balance < 0) return false;
    _freeCrystal = balance;
    sigChangeCrystal.dispatch(balance, change);
    return true;
}

bool UserData::useCrystal(int amount) {
    if (amount <= 0) throw ArgumentError("消費するクリスタルは正の値である必要があります");
    return addFreeCrystal(-amount);
}

bool UserData::addExp(int amount, const std::string& reason) {
    if (amount == 0) return false;
    _exp = saturateInt32(int64_t{_exp} + amount);

    // Counts in a local, because addRank still needs the old _rank. If two ranks cost 100 and 150,
    // 290 points give two rises and leave 40.
    int reached = _rank;
    while (reached < SoulRank::limitRank && _exp >= SoulRank::getNextExp(reached)) {
        _exp -= SoulRank::getNextExp(reached++);
    }
    const int rises = reached - _rank;

    // Sent before addRank, so a listener sees the new experience but still the old rank.
    sigChangeExp.dispatch(_exp, amount, reason, rises > 0);
    if (rises > 0) addRank(rises);
    if (_rank >= SoulRank::limitRank) _exp = 0;
    return rises > 0;
}

void UserData::setRank(int rank) {
    _rank = rank;
    _exp = 0;
    _stamina = _maxStamina = SoulRank::getMaxStamina(rank);
    enableRandomName = rank >= SoulRank::UNLOCK_RANDOM_NAME_RANK;
}

void UserData::addRank(int ranks) {
    const int newRank = std::max(_rank + ranks, 1);
    // Built before any field changes, since the earlier values are read from the record itself.
    const RankupResult result{
        .prevRank = _rank,
        .curRank = newRank,
        .addRank = ranks,
        .prevMaxStamina = _maxStamina,
        .curMaxStamina = SoulRank::getMaxStamina(newRank),
        .prevMaxLevel = SoulRank::initialMaxLevel(_rank),
        .curMaxLevel = SoulRank::initialMaxLevel(newRank),
        .prevExpHosei = SoulRank::getExpHosei(_rank),
        .curExpHosei = SoulRank::getExpHosei(newRank),
        .bonusRandonName = !enableRandomName && newRank >= SoulRank::UNLOCK_RANDOM_NAME_RANK,
    };
    // Needs the old _stamina: with 5 of 20 and a new maximum of 22, the refill is 17 while the
    // maximum grows by 2.
    const int refill = result.curMaxStamina - _stamina;

    _rank = newRank;
    _stamina = _maxStamina = result.curMaxStamina;
    if (result.bonusRandonName) enableRandomName = true;

    sigChangeRank.dispatch(result);
    sigChangeMaxStamina.dispatch(_maxStamina, result.curMaxStamina - result.prevMaxStamina);
    sigChangeStamina.dispatch(_stamina, refill);
}

bool UserData::addStamina(int change) {
    const int wanted = saturateInt32(int64_t{_stamina} + change);
    if (wanted < 0) return false;
    _stamina = std::min(wanted, _maxStamina);
    sigChangeStamina.dispatch(_stamina, change);
    return true;
}

int UserData::getNeedStaminaTime(int target) const {
    if (_stamina >= target) return 0;
    // With 3 points, a target of 5 and 60,000 ms gathered, this is 2 * 180,000 - 60,000 = 300,000
    // ms.
    return saturateInt32((int64_t{target} - _stamina) * STAMINA_RECOVERY_TIME - _staminaTime);
}

void UserData::addUpdateStaminaActor() {
    Runtime::current().sigEnterFrame.add(this, &UserData::updateStamina);
}

void UserData::updateStamina() {
    const Millis now = DateSource::currentDate();
    // The last time is saved, so the first step after loading spans the time away. In a new record
    // it is 0, and the huge first step is dropped below because the stamina is full.
    _staminaTime += now - std::exchange(_lastStaminaTime, now);
    if (_stamina >= _maxStamina) _staminaTime = 0;
    if (_staminaTime < STAMINA_RECOVERY_TIME) return;

    // At 17 of 20 with 400,000 ms gathered, two points return and 40,000 ms stay for the next.
    const int rise = saturateInt32(std::min(_staminaTime / STAMINA_RECOVERY_TIME, int64_t{_maxStamina} - _stamina));
    _staminaTime %= STAMINA_RECOVERY_TIME;
    _stamina += rise;
    sigChangeStamina.dispatch(_stamina, rise);
}

bool UserData::existsPiruke() const {
    return gflags.get(FlagId::EXIST_PIRUKE);
}

bool UserData::existsYurube() const {
    return gflags.get(FlagId::EXIST_YURUBE);
}

void UserData::setPirukeExp(int exp) {
    const int oldLevel = _pirukeLevel;
    _pirukeExp = exp;
    // From level 1, 140 points pay 60 and then 70, which gives level 3 with 10 left.
    while (!isMaxPirukeLevel() && _pirukeExp >= getNeedPirukeExp(_pirukeLevel)) {
        _pirukeExp -= getNeedPirukeExp(_pirukeLevel++);
        if (_pirukeSkillId == -1) _pirukeSkillId = 0;
    }
    if (isMaxPirukeLevel()) _pirukeExp = 0;
    sigAddPirukeExp.dispatch(exp, _pirukeLevel > oldLevel);
}

void UserData::setPirukeSkillPoint(int points) {
    _pirukeSkillPoint = std::max(points, 0);
    sigPirukeSkillPoint.dispatch(_pirukeSkillPoint);
}

std::span<const double> UserData::BATTLE_SPEED() {
    static constexpr std::array FACTORS{1.0, 1.5, 2.0, 2.5, 4.0};
    return std::span(FACTORS).first(DebugConfig::current().development ? 5 : 4);
}

double UserData::getBattleSpeedFactor() const {
    const auto factors = BATTLE_SPEED();
    // The stored index may lie beyond the speeds on offer: 4 without the fifth speed gives 2.5.
    return factors[std::clamp(battleSpeed, 0, static_cast<int>(factors.size()) - 1)];
}

void UserData::addBattleSpeed() {
    battleSpeed = (battleSpeed + 1) % static_cast<int>(BATTLE_SPEED().size());
}

double UserData::getSubStageListScrollPosition(const std::string& subStageType) const {
    return valueOrDefault(subStageListScrollPosition, subStageType);
}

void UserData::setSubStageListScrollPosition(const std::string& subStageType, double position) {
    subStageListScrollPosition[subStageType] = position;
}

bool UserData::enalbeUseFastVelquin() const {
    return DebugConfig::current().development || luckyEffects.isInForce(LuckyEffects::LUCKY_FAST_VELQUIN);
}

}  // namespace game
