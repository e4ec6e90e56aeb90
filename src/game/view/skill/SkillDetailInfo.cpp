/*
 * Opens an overlay and puts on it the window that fits the skill. An individuality gets a window
 * of its own and, on request, a removal button. An ability passed as learned is shown in that
 * state, and anything else goes by its master record through SkillInfoWindows. A level window
 * joins these last two when there is a member with the skill to show. Removal runs as a task that
 * closes the overlay and reports through one shared signal.
 */
#include "game/view/skill/SkillDetailInfo.h"

#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/member/Member.h"
#include "game/task/member/ShowRemoveIndividualityWindowTask.h"
#include "game/view/member/RemoveIndividualityWindow.h"
#include "game/view/skill/AbilityInfoWindow.h"
#include "game/view/skill/SkillInfoWindows.h"
#include "game/view/skill/SkillLevelWindow.h"
#include "game/view/ui/DetailOverlay.h"

namespace game {

namespace {

constexpr double DETAIL_X = 12;

struct SkillDetailSignals {
    Signal<> sigRemoveSkillOrAbility;
};

void startRemoval(DetailOverlay* overlay, const MemberPtr& member, const LearnedAbility& individuality) {
    const auto task = make<ShowRemoveIndividualityWindowTask>(member, individuality);
    task->sigRemovedIndividuality.add(overlay, &DetailOverlay::close);
    // This handler captures nothing, so it does not depend on the overlay that the other one
    // closes.
    task->sigRemoveSkillOrAbility.add([] { SkillDetailInfo::sigRemoveSkillOrAbility().dispatch(); });
    task->start();
}

void showIndividuality(DetailOverlay* overlay, const LearnedAbility& individuality, const MemberPtr& member,
                       bool enableRemoval) {
    const auto window = $(make<IndividualityWindow>(individuality)).pos(DETAIL_X, 200).addTo(overlay);
    if (!enableRemoval || !member) return;
    // Placed from the window's own position: with that at 12, 200 the button lands at 206, 255.
    $(make<RemoveIndividualButton>())
        .pos(window->x() + 194, window->y() + 55)
        .onPush(overlay, [=] { startRemoval(overlay, member, individuality); })
        .addTo(overlay);
}

}  // namespace

// The variant has just two alternatives, so the second lookup finds the record whenever the first
// fails. A DetailSkill that was never set holds a null record, and null comes back.
const Skill* recordOf(const DetailSkill& skill) {
    const auto* learned = std::get_if<LearnedSkill>(&skill);
    return learned ? learned->skill : std::get<const Skill*>(skill);
}

void SkillDetailInfo::show(const DetailSkill& skill, MemberPtr member, bool enableRemoveIndividuality) {
    const Ref<DetailOverlay> overlay = DetailOverlay::open();
    const LearnedSkill* learned = std::get_if<LearnedSkill>(&skill);
    if (learned && learned->isIndividuality())
        return showIndividuality(overlay, LearnedAbility(*learned), member, enableRemoveIndividuality);

    Ref<Sprite> window;
    if (learned && learned->isAbility()) {
        window = make<AbilityInfoWindow>(LearnedAbility(*learned), std::nullopt, member);
    } else {
        window = SkillInfoWindows::ofRecord(recordOf(skill), member);
        // From here on `learned` means the member's own copy, not the one passed in, so the level
        // window below shows this member's progress. Without a member there is none.
        learned = member ? member->getLearnedSkill(recordOf(skill)) : nullptr;
    }
    $(window).pos(DETAIL_X, 180).addTo(overlay);
    // A bare record gets past the early return above even if the member has it as an
    // individuality, hence the second test.
    if (member && learned && !learned->isIndividuality())
        $(make<SkillLevelWindow>(*learned)).pos(DETAIL_X, 250).addTo(overlay);
}

Signal<>& SkillDetailInfo::sigRemoveSkillOrAbility() {
    return single<SkillDetailSignals>().sigRemoveSkillOrAbility;
}

TransparentSkillDetailTouchQuad::TransparentSkillDetailTouchQuad(double width, double height, bool enableRemoval)
    : TransparentTouchQuadES(width, height), enableRemoveIndividuality(enableRemoval) {
    sigPush.add(this, [this] { SkillDetailInfo::show(skill, member, enableRemoveIndividuality); });
}

}  // namespace game
