/*
 * Asks the player which skills or abilities to keep when a fusion's dry run exceeds the limit of
 * the fused creature. If the limit is not exceeded, the future succeeds at once without a window.
 */
#include "game/scenes/fusion/KeepChoice.h"

#include "game/model/member/Member.h"
#include "game/task/member/ShowChoiceItemWindowTask.h"

namespace game {
namespace {

// The range runs from limit to limit, so the player picks exactly that many or cancels.
Future<KeepChoice> askWhatToKeep(std::string kind, int limit, GattaiSkillResults offered, GattaiSkillResults own) {
    const auto chosen =
        co_await make<ShowChoiceItemWindowTask>(nullptr, fmt::format("合体後に残す{}を{}つ選んでください", kind, limit),
                                                toChoiceDatas(offered), orvel::Range{limit, limit},
                                                /*enableCancel=*/true, nullptr, toChoiceDatas(own))
            ->start();
    // A cancelled choice leaves kept unset, just as when no choice was needed. Callers have to
    // look at canceled to tell the two apart.
    if (!chosen) co_return KeepChoice{.canceled = true};
    co_return KeepChoice{.kept = fromChoiceDatas<GattaiSkillResultPtr>(*chosen)};
}

}  // namespace

Future<KeepChoice> KeepChoice::ofSkills(const GattaiResult& dryRun, const Member& fused) {
    if (!dryRun.isOverSkillUseNum()) return Futures::success(KeepChoice{});
    return askWhatToKeep("魔法・技", fused.maxSkillNum(), dryRun.skills, dryRun.baseSkills);
}

Future<KeepChoice> KeepChoice::ofAbilities(const GattaiResult& dryRun, const Member& fused) {
    if (!dryRun.isOverAbilityNum()) return Futures::success(KeepChoice{});
    return askWhatToKeep("特殊能力", fused.maxAbilityNum(), dryRun.abilities, dryRun.baseAbilities);
}

}  // namespace game
