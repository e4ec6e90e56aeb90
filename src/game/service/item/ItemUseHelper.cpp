/*
 * Checks whether an item can be used on some members, then restores their HP or MP by a percentage
 * of the maximum. healedBy() maps an item to the value it heals, and both the test and the use go
 * through it. useItem() repeats the test itself, so callers need not call testUse() first.
 */
#include "game/service/item/ItemUseHelper.h"

#include "game/model/item/ItemInfoUse.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"
#include "game/service/LogService.h"

namespace game {

namespace {

/// HP or MP.
struct Healed {
    // The member pointers let the same code serve HP and MP.
    const char* name;
    int Battler::* current;
    int BattlerParameters::* maximum;
    void (Battler::*restore)(int);

    bool isFull(const Member& member) const { return member.*current >= member.parameter().*maximum; }
};

std::optional<Healed> healedBy(const Item& stack) {
    switch (stack.itemInfoId()) {
        case 1:
        case 2: return Healed{"HP", &Battler::hp, &BattlerParameters::maxHp, &Battler::heal};
        case 3:
        case 4: return Healed{"MP", &Battler::sp, &BattlerParameters::maxSp, &Battler::addSp};
        default: return {};
    }
}

void restore(Member& member, const Healed& healed, int percent) {
    // With a maximum of 250 and 30 percent, the amount is 75. The log shows this amount and then
    // the current value, so it must be written after the restoring.
    const int amount = toInt32(static_cast<double>(member.parameter().*healed.maximum) * percent / 100);
    (member.*healed.restore)(amount);
    $log().add(fmt::format("{0}の{1}を{2}回復した。({1}:{3})\n", member.displayName, healed.name, amount,
                           member.*healed.current));
}

}  // namespace

Result ItemUseHelper::testUse(const MemberList& members, const Item& stack) {
    if (stack.num <= 0) return Result(stack.name() + "を持っていません。", stack.num);
    const std::optional<Healed> healed = healedBy(stack);
    // One member who lacks some is enough to go on. For an empty list all_of is true, so a healing
    // item is refused.
    if (healed && std::ranges::all_of(members, [&](const MemberPtr& member) { return healed->isFull(*member); }))
        return Result(fmt::format("{}が減っていないので、\n使う必要がありません。", healed->name));
    // A single fainted member refuses the item for the whole group.
    if (std::ranges::any_of(members, &Member::isDead)) return Result("気絶しているメンバーには使えません。");
    return Result::OK;
}

Result ItemUseHelper::useItem(const MemberList& members, const Item& stack) {
    if (Result result = testUse(members, stack); !result.isOk()) return result;

    $log().add(stack.name() + "を使った。\n");
    const auto* info = dynamic_cast<const ItemInfoUse*>(stack.itemInfo());
    if (const std::optional<Healed> healed = healedBy(stack); healed && info)
        for (const MemberPtr& member : members) restore(*member, *healed, info->mainValue);

    UserData& record = UserData::current();
    // One item is taken however many members it healed.
    record.addItem(stack.getRawItemInfoId(), -1);
    if (record.currentStageState) record.currentStageState->useHeal = true;
    return Result::OK;
}

}  // namespace game
