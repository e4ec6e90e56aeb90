/*
 * Builds one row of a choice list and chooses its caption and its detail view by the kind of entry
 * the variant holds. The row keeps the entry for its whole life and sends it along with each
 * change of the check box, so a listener need not find out which row has spoken.
 */
#include "game/view/member/ChoiceItem.h"

#include "game/model/behavior/Skill.h"
#include "game/model/member/Member.h"
#include "game/service/UserDataService.h"
#include "game/ui/Ui.h"
#include "game/view/skill/SkillDetailInfo.h"
#include "game/view/ui/Cells.h"

namespace game {

namespace {

// Pointers are followed without a test, so an entry must not hold null. A GattaiSkillResultPtr is
// captioned with the skill as it is afterwards, ending in "LV3" for level 3.
std::string choiceTextOf(const ChoiceData& data) {
    if (const auto* skill = std::get_if<const Skill*>(&data)) return (*skill)->name;
    if (const auto* member = std::get_if<MemberPtr>(&data)) return (*member)->displayName;
    if (const auto* learned = std::get_if<LearnedSkill>(&data)) return learned->name();
    const LearnedSkill& after = std::get<GattaiSkillResultPtr>(data)->afterLearnedSkill;
    return fmt::format("{}  LV{}", after.name(), after.level());
}

}  // namespace

ChoiceItem::ChoiceItem(ChoiceData entry) : data(std::move(entry)) {
    constexpr double TOUCH_PADDING_WIDTH = 30;
    constexpr double TOUCH_PADDING_HEIGHT = 10;
    // Reads the member data, because the parameter entry has already been moved from.
    const auto name = $label(choiceTextOf(data), 180, 22, 14).middle().autoScale().pos(30, -2).addTo(this);
    if (std::holds_alternative<MemberPtr>(data)) name->setFontName(FontNames::GOTHIC);
    $(make<DetailInfoSmallButton>()).pos(ITEM_WIDTH - 51, -8.5).onPush(this, &ChoiceItem::showDetails).addTo(this);
    // The line lies at 18 + 16 / 2 = 26, the middle of the gap below the row.
    $t(Atlas_component_new::param_line0000())
        .width(ITEM_WIDTH)
        .y(ITEM_HEIGHT + GAP_HEIGHT / 2)
        .untouchable()
        .addTo(this);

    checkBox = addChild(make<CheckBox>(false, make<Image>(Atlas_component_new::InfoWinCheckBoxOn0000()),
                                       make<Image>(Atlas_component_new::InfoWinCheckBoxOff0000()), TOUCH_PADDING_WIDTH,
                                       TOUCH_PADDING_HEIGHT));
    checkBox->sigChange.add(this, [this](bool isChecked) { sigChange.dispatch(data, isChecked); });
}

// The current member is looked up at each push, so the details follow a change made after the row
// was built. A member entry opens its own status instead.
void ChoiceItem::showDetails() {
    const MemberPtr& current = $userData().currentMember;
    if (const auto* member = std::get_if<MemberPtr>(&data))
        VelquinUi::showDetailStatus(*member, nullptr);
    else if (const auto* skill = std::get_if<const Skill*>(&data))
        SkillDetailInfo::show(*skill, current);
    else if (const auto* result = std::get_if<GattaiSkillResultPtr>(&data))
        SkillDetailInfo::show((*result)->afterLearnedSkill, current);
    else
        SkillDetailInfo::show(std::get<LearnedSkill>(data), current);
}

}  // namespace game
