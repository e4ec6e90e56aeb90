/*
 * Fills the windows of passive abilities in two stages: constructors place the fields, and each
 * replace writes new texts into them, so a window can be reused for another ability. Windows of a
 * learned ability read rate and limit at one level, while AbilityInfoWindow2 works from the
 * definition and shows spans over the levels. Rate and count pass through showLabelledValue, which
 * hides label and field on an empty text, so no value of an earlier ability stays visible.
 */
#include "game/view/skill/AbilityInfoWindow.h"

#include "game/model/ability/SkillAbility.h"
#include "game/model/member/Member.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/view/ui/Cells.h"

namespace game {

namespace {

/// A limit of about this many firings is none.
constexpr int ENDLESS_FIRINGS = 900;

void showLabelledValue(TextField* label, TextField* field, const std::string& value) {
    field->setText(value);
    field->setVisible(!value.empty());
    label->setVisible(!value.empty());
}

// An ability that is not triggered gives an empty text, which makes showRate hide the rate
// together with its label.
std::string rateTextOf(const LearnedAbility& learned, int level) {
    return learned.isTriggered() ? DisplayStringUtil::realNumber(learned.getRate(level)) + "%" : "";
}

// Values of 5 at level 1 and 20 at the highest level read as 5〜20. The caller appends the unit.
std::string valueSpanOf(const SkillAbilityTriggered& ability) {
    return DisplayStringUtil::realNumber(ability.getValueByLevel(1)) + "〜" +
           DisplayStringUtil::realNumber(ability.getValueByLevel(ability.maxLevel));
}

// BY_LEVEL is a marker and not a count, so it is tested before the numbers. A limit of 1 reads
// 1回だけ, 3 reads 3回まで, and 999 reads 制限なし.
std::string limitTextOf(const SkillAbilityTriggered& ability) {
    if (ability.limit == Triggered::BY_LEVEL) return valueSpanOf(ability) + "回";
    if (ability.limit == 1) return "1回だけ";
    return ability.limit > ENDLESS_FIRINGS ? "制限なし" : fmt::format("{}回まで", ability.limit);
}

}  // namespace

AbilityWindowFrame::AbilityWindowFrame(double height) : FramedWindow(295, height) {
    setTouchable(false);
    $strip(width(), 7, 20).addTo(this);
    tfName = $cell("", 10, 8, 165, 11).addTo(this);
    labelTrigger = $cellLabel("発動確率", 0, 8, 46, 11).addTo(this);
    tfTriggerRate = $cell("", 205, 8, 80, 11).right().addTo(this);
    // Placed from the bottom edge, so the explanation starts at 42 in a window 67 high and at 25
    // in one 50 high.
    tfExplain = $label("", 275, 20, 10).middle().autoScale().pos(10, height - 25).addTo(this);
}

void AbilityWindowFrame::showRate(const std::string& rate) {
    showLabelledValue(labelTrigger, tfTriggerRate, rate);
    // The value is right-aligned, so the label follows the width of its text and must be moved
    // after the text is set. With the right edge at 285 and a text 30 wide, the label goes to 205,
    // ends at 251 and leaves a gap of 4.
    labelTrigger->setX(tfTriggerRate->bounds().right() - tfTriggerRate->textWidth() - 50);
}

AbilityInfoWindowView2::AbilityInfoWindowView2() : AbilityWindowFrame(67) {
    labelLevel = $cellLabel("レベル", 10, 27, 34, 10).addTo(this);
    tfLevel = $cell("", 46, 27, 70, 10).addTo(this);
    labelTriggerCount = $cellLabel("発動回数", 138, 27, 44, 10).addTo(this);
    tfTriggerCount = $cell("", 184, 27, 100, 10).addTo(this);
}

void AbilityInfoWindowView2::showAbility(const SkillAbility& ability, const std::string& level,
                                         const std::string& explain) {
    tfName->setText(ability.name);
    labelLevel->setText(ability.isIndividuality ? "個性" : "レベル");
    tfLevel->setText(level);
    tfLevel->setVisible(!ability.isIndividuality);
    tfExplain->setText(explain);
}

void AbilityInfoWindowView2::showCount(const std::string& count) {
    showLabelledValue(labelTriggerCount, tfTriggerCount, count);
}

AbilityInfoWindow::AbilityInfoWindow(const LearnedAbility& learned, std::optional<int> level, MemberPtr member)
    : _member(std::move(member)) {
    // Reads _member, which is why the initialiser list has to set it first.
    replace(learned, level);
}

void AbilityInfoWindow::replace(const LearnedAbility& learned, std::optional<int> level) {
    const SkillAbility& ability = *learned.ability();
    const int shownLevel = level.value_or(learned.level());
    // explain() is called without a level, so an individuality is wrapped anew at the shown level
    // to have its explanation follow it. Other abilities keep the explanation of the learned one.
    const LearnedAbility explained = ability.isIndividuality ? LearnedAbility(&ability, shownLevel) : learned;
    showAbility(ability, fmt::format("{} / {}", shownLevel, ability.maxLevel), explained.explain());
    showRate(rateTextOf(learned, shownLevel));

    const int limit = learned.getLimit(shownLevel);
    // This test comes first, so a limit this high reads 制限なし even without a member. Below it, two
    // firings of three read 2 / 3回, and a missing member or an ability that is not triggered hides
    // the row.
    if (limit >= ENDLESS_FIRINGS)
        showCount("制限なし");
    else
        showCount(learned.isTriggered() && _member
                      ? fmt::format("{} / {}回", _member->getTriggerredCount(ability.id), limit)
                      : "");
}

void AbilityInfoWindow2::replace(const SkillAbility* ability, int level) {
    // A null ability leaves the window as it was.
    if (!ability) return;
    showAbility(*ability, fmt::format("最大{}", ability->maxLevel),
                ability->isIndividuality ? LearnedAbility(ability, level).explain() : ability->explain);
    // Null for an ability that is not triggered, which leaves both texts below empty and hides
    // their rows.
    const auto* triggered = dynamic_cast<const SkillAbilityTriggered*>(ability);
    // The inner parentheses tie the percent sign to the triggered case. Without them an ability
    // with no rate would show a lone sign in place of a hidden row.
    showRate(!triggered ? ""
                        : (triggered->rate == Triggered::BY_LEVEL ? valueSpanOf(*triggered)
                                                                  : DisplayStringUtil::realNumber(triggered->rate)) +
                              "%");
    showCount(triggered ? limitTextOf(*triggered) : "");
}

void IndividualityWindow::replace(const LearnedAbility& learned) {
    tfName->setText(learned.name());
    tfExplain->setText(learned.explain());
    showRate(rateTextOf(learned, learned.level()));
}

}  // namespace game
