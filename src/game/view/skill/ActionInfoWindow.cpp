/*
 * Writes an action's name, cost, effect, target, attribute and explanation into one fixed frame.
 * costOf and hitLineOf choose which label and value apply, and the show methods lay these out from
 * the right edge leftwards. Positions depend on text widths, so showCost must run before
 * showIcons, which reads where the cost label ended up. The icons and the HP percentage are
 * removed and made again on each replace, while the other fields are reused.
 */
#include "game/view/skill/ActionInfoWindow.h"

#include "game/model/ability/SkillUseUtil.h"
#include "game/model/action/BattleLogic.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/explain/BehaviorTexts.h"
#include "game/model/member/Member.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/ui/IconCreator.h"
#include "game/view/ui/Cells.h"

namespace game {

namespace {

constexpr double INFO_LEFT = 10;
constexpr double INFO_RIGHT = 285;
constexpr double COST_LABEL_X = 211;
// Lies 7 left of the cost label's usual place. When a long cost pushes the label left, showIcons
// moves the icons by the same distance.
constexpr double ICONS_RIGHT = 204;
/// From this rate on a state always takes, and from this factor on a technique always hits.
constexpr double CERTAIN_STATE_RATE = 200;
constexpr double CERTAIN_HIT_FACTOR = 100;

struct LabelledValue {
    std::string label;
    std::string value;
};

/// 0.29 x 100 falls just short of 29, which cutting the fraction alone would turn into 28.
int wholePercentOf(double rate) {
    return toInt32(rate * 100 + 1e-9);
}

// Magic costs MP, a technique costs HP, and other behaviours give an empty pair. With a subject
// the cost is worked out for it at the level; without one the plain value is shown, so a
// consumeHpRate of 0.29 reads 29%.
LabelledValue costOf(const Action& action, std::optional<int> level) {
    const Battler* subject = action.subject.get();
    if (const SkillMagic* magic = action.behaviorAsMagic())
        return {"消費MP",
                std::to_string(subject ? BattleLogic::getConsumeMp(*magic, *subject, level) : magic->consumeSp)};
    const SkillWaza* waza = action.behaviorAsWaza();
    if (!waza) return {};
    if (!subject) return {"消費HP", fmt::format("{}%", wholePercentOf(waza->consumeHpRate))};
    return {"消費HP", std::to_string(BattleLogic::getConsumeHp(*waza, *subject, level))};
}

std::string factorText(double factor) {
    return "×" + DisplayStringUtil::realNumber(factor);
}

// The first matching case wins: a damaging technique's hit factor, then the rate of a state or
// death, then a guard. A factor of exactly 1 tells nothing and falls through, so such a technique
// can still show its state rate. An empty label means that there is no line to show.
LabelledValue hitLineOf(const Action& action, std::optional<int> level) {
    const SkillUse* skill = action.behaviorAsSkillUse();
    const SkillWaza* waza = action.behaviorAsWaza();
    if (!skill) return {};
    if (waza && action.isOfType(BehaviorType::DAMAGE) && waza->correctHit != 1) {
        if (waza->correctHit >= CERTAIN_HIT_FACTOR) return {"命中補正", "必中"};
        // The bonus is in percentage points and the factor is a multiplier, hence the division:
        // 1.25 with a bonus of 25 becomes a factor of 1.5.
        const double percentagePoints = action.levelBonusSum(SkillLevelBonusType::HIT_RATE_ADD, level);
        return {"命中補正", factorText(waza->correctHit + percentagePoints / 100)};
    }
    // Certainty is judged by the skill's base rate, while the text shows the rate at the level.
    if ((skill->state || action.isOfType(BehaviorType::DEATH)) && skill->stateChangeRate < CERTAIN_STATE_RATE)
        return {"効果発生", DisplayStringUtil::realNumber(action.getStateChangeRate(level)) + "%"};
    if (action.isGuard()) {
        const MemberPtr member = action.subject ? action.subject->asMember() : nullptr;
        // A member supplies its own main value for the skill. Without one the technique's
        // attackCorrect is used, and 1 if the skill is not a technique.
        const double hardness = member ? member->getMainValueasNumber(skill, level) : waza ? waza->attackCorrect : 1;
        return {"ダメージ軽減", fmt::format("{}%", SkillUseUtil::getGuardDamageDecValue(hardness))};
    }
    return {};
}

/// Gives the x at which the text begins.
double endTextAt(TextField* field, const std::string& text, double right) {
    field->setText(text);
    field->setAutoScale(false);
    field->setAutoSize(TextFieldAutoSize::HORIZONTAL);
    // The width is the text's own only after the auto-size above, so the order matters. A text 40
    // wide that should end at 285 begins at 245.
    field->setX(right - field->width());
    return field->x();
}

}  // namespace

ActionInfoWindow::ActionInfoWindow() : FramedWindow(295, 67) {
    setTouchable(false);
    $strip(width(), 7, 20).addTo(this);
    tfName = $cell("", INFO_LEFT, 8, 110, 11).addTo(this);
    labelConsume = $cellLabel("", COST_LABEL_X, 8, 42, 11).right().addTo(this);
    tfConsume = $cell("", 257, 8, 28, 11).addTo(this);
    labelKoka = $cellLabel("効果", INFO_LEFT, 27, 22, 10).addTo(this);
    tfKoka = $cell("", 34, 27, 94, 10).addTo(this);
    labelTarget = $cellLabel("対象", 130, 27, 22, 10).addTo(this);
    tfTarget = $cell("", 154, 27, 82, 10).addTo(this);
    labelZokusei = $cellLabel("属性", 240, 27, 22, 10).addTo(this);
    tfZokusei = $cell("", 264, 27, 22, 10).addTo(this);
    tfExplain = $label("", INFO_RIGHT - INFO_LEFT, 20, 10).middle().autoScale().pos(INFO_LEFT, 42).addTo(this);
    labelHit = $cellLabel("", 0, 43, 70, 10).right().visible(false).addTo(this);
    tfHit = $cell("", 0, 43, 28, 10).visible(false).addTo(this);
}

ActionInfoWindow::ActionInfoWindow(const Action& action, std::optional<int> level) : ActionInfoWindow() {
    replace(action, level);
}

void ActionInfoWindow::replace(const Action& action, std::optional<int> level) {
    // Without a behavior the window keeps what it showed before.
    if (!action.behavior) return;
    tfName->setText(action.behavior->getName());
    showCost(action, level);
    tfKoka->setText(BehaviorTexts::koka(action, level));
    tfTarget->setText(BehaviorTexts::target(action, level));
    tfZokusei->setText(BehaviorTexts::attribute(action.behavior->getAttribute()));
    tfExplain->setText(action.getExplain(level));
    showHitLine(action, level);
    showIcons(action);
}

void ActionInfoWindow::showCost(const Action& action, std::optional<int> level) {
    // The exchange clears the member as the old field goes, so it stays null when the new action
    // gets no percentage.
    if (tfHpPercent) std::exchange(tfHpPercent, nullptr)->removeFromParent(true);
    double right = INFO_RIGHT;
    if (const SkillWaza* waza = action.behaviorAsWaza(); waza && action.subject) {
        // Both terms are fractions of HP: 0.1 less a bonus of 0.02 shows as (8%).
        const double rate =
            waza->consumeHpRate - action.levelBonusSum(SkillLevelBonusType::CONSUME_VALUE_DIVEDE, level);
        tfHpPercent = $label("", 30, 12, 8).y(tfConsume->y() + 4).addTo(this);
        right = endTextAt(tfHpPercent, fmt::format("({}%)", wholePercentOf(rate)), right);
    }
    const LabelledValue cost = costOf(action, level);
    labelConsume->setText(cost.label);
    // The percentage takes the right edge and the cost ends where it begins. A percentage 25 wide
    // starts at 260, a cost 20 wide then starts at 240, and the label goes to 194, its 42 and a
    // gap of 4 before the cost.
    labelConsume->setX(endTextAt(tfConsume, cost.value, right) - 46);
}

void ActionInfoWindow::showHitLine(const Action& action, std::optional<int> level) {
    const LabelledValue line = hitLineOf(action, level);
    const bool isShown = !line.label.empty();
    labelHit->setText(line.label);
    $(labelHit).visible(isShown).x(endTextAt(tfHit, line.value, INFO_RIGHT) - 74);
    tfHit->setVisible(isShown);
    // The label is right-aligned, so textBounds().x is the blank before its letters, which the
    // explanation may use. A label at 181 with 28 blank gives 181 + 28 - 4 - 10 = 195; with no
    // line the width is the full 275.
    tfExplain->setWidth((isShown ? labelHit->x() + labelHit->textBounds().x - 4 : INFO_RIGHT) - INFO_LEFT);
}

void ActionInfoWindow::showIcons(const Action& action) {
    if (icons) icons->removeFromParent(true);
    const bool hasKind = action.isMagic() || action.isWaza();
    // Other behaviours get an empty sprite, so the steps below need no null check.
    icons = addChild(hasKind ? IconCreator::createSkillIconGroupSprite(action.behaviorAsSkillUse()) : make<Sprite>());
    // A cost label at 194 is 17 left of its usual 211, so the icons end at 187. If they are 40
    // wide they start at 147, and the name gets 147 - 2 - 10 = 135.
    icons->setPosition(ICONS_RIGHT - std::max(0.0, COST_LABEL_X - labelConsume->x()) - icons->width(), 10);
    tfName->setWidth(icons->x() - 2 - INFO_LEFT);
}

}  // namespace game
