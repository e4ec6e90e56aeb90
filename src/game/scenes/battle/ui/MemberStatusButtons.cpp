/*
 * Lays out one tappable status window per member and reports a tap with that member through
 * sigSelect. The constructor builds the windows and then calls refresh, which rewrites the values
 * in place and can be repeated whenever they change. members, _windows and _buttons run in
 * parallel, and an index found in one is used in the others.
 */
#include "game/scenes/battle/ui/MemberStatusButtons.h"

#include <fmt/format.h>

#include "game/display/CharaImageHelper.h"
#include "game/display/text/NameTextFieldCreator.h"
#include "game/model/job/Job.h"
#include "game/model/member/Member.h"
#include "game/view/party/SingleStatusWindowView.h"
#include "platform/core/Unicode.h"

namespace game {

namespace {

constexpr int WINDOWS_PER_ROW = 3;
constexpr double WINDOW_STEP = MemberStatusButtons::WIN_WIDTH + MemberStatusButtons::WIN_GAP;

Ref<SingleStatusWindowView> createMemberWindow(const Member& member) {
    const auto window = make<SingleStatusWindowView>();
    $(CharaImageHelper::createCharacterImage(member.job->imageIndex)).pos(33, 8).addTo(window);
    // The bounds are read before the old field goes, so that the new name field can take over its
    // place and size, 5 lower.
    const Rectangle nameArea = window->tfName->bounds();
    window->tfName->removeFromParent();
    window->tfName = NameTextFieldCreator::create(member.displayName, 8, 0xFFFFFF, toInt32(nameArea.width),
                                                  toInt32(nameArea.height), VAlign::TOP, HAlign::CENTER);
    $(window->tfName).pos(nameArea.x, nameArea.y + 5).addTo(window);
    return window;
}

}  // namespace

MemberStatusButtons::MemberStatusButtons(MemberList shown) : members(std::move(shown)) {
    for (int index = 0; const MemberPtr& member : members) {
        // The step is 98, so the first row stands at 0, 98 and 196. The second is shifted by half
        // a step: index 3 lands at 49 and index 4 at 147, both at y 105.
        const Point place = index < WINDOWS_PER_ROW
                                ? Point{WINDOW_STEP * index, 0}
                                : Point{WINDOW_STEP * (index - WINDOWS_PER_ROW + 0.5), WIN_HEIGHT + 20};
        const auto button = make<ExSpriteButton>(_windows.emplace_back(createMemberWindow(*member)));
        $(button).point(place).data(member).onPush(this, [this, member] { sigSelect.dispatch(member); });
        _buttons.push_back(addChild(button));
        ++index;
    }
    refresh();
}

void MemberStatusButtons::refresh() {
    for (std::size_t index = 0; index < members.size(); ++index) {
        const Member& member = *members[index];
        const SingleStatusWindowView& window = *_windows[index];
        window.tfHp->setText(fmt::format("{} / {}", member.hp, member.parameter().maxHp));
        window.tfSp->setText(fmt::format("{} / {}", member.sp, member.parameter().maxSp));
        window.hpGuage->refresh(member.hp, member.parameter().maxHp);
        window.spGuage->refresh(member.sp, member.parameter().maxSp);
        const std::string states = member.stateDisplayText();
        // Ten UTF-16 units still fit whole; eleven are cut to nine and two dots.
        window.tfState->setText(utf16Length(states) > 10 ? utf16Substring(states, 0, 9) + ".." : states);
    }
}

ExSpriteButton* MemberStatusButtons::getButtons(const MemberPtr& member) const {
    const auto found = std::ranges::find(members, member);
    return found == members.end() ? nullptr : _buttons[found - members.begin()].get();
}

double MemberStatusButtons::width() const {
    // The last window has no gap behind it: three or more members give 98 * 3 - 8 = 286, one gives
    // 90.
    return WINDOW_STEP * std::min(static_cast<int>(members.size()), WINDOWS_PER_ROW) - WIN_GAP;
}

}  // namespace game
