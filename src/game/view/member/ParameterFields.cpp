/*
 * Creates the captions and values of a status layout, fills in the numbers and marks those that
 * differ from a naked set. A single table drives all three steps, so they agree on which field
 * shows which parameter. addParameterRows has to run first, because the other two methods write to
 * the fields it creates.
 */
#include "game/view/member/ParameterFields.h"

#include "game/ui/Ui.h"
#include "game/view/ui/Cells.h"

namespace game {

namespace {

// Pointers to members let one table serve every ParameterFields object; the object is supplied at
// the point of use.
struct ParameterRow {
    const char* name;
    int BattlerParameters::* parameter;
    Ref<TextField> ParameterFields::* label;
    Ref<TextField> ParameterFields::* value;
};

using Values = BattlerParameters;
using Fields = ParameterFields;

// The order matters: entry i is drawn at places[i], so moving a line here moves that parameter on
// the screen.
constexpr ParameterRow PARAMETER_ROWS[] = {
    {"HP", &Values::maxHp, &Fields::labelHp, &Fields::tfHp},
    {"MP", &Values::maxSp, &Fields::labelMp, &Fields::tfMp},
    {"攻撃", &Values::physicalAttack, &Fields::labelAttack, &Fields::tfAttack},
    {"防御", &Values::physicalDefense, &Fields::labelDefense, &Fields::tfDefense},
    {"魔法攻撃", &Values::magicalAttack, &Fields::labelMagicalAttack, &Fields::tfMagicalAttack},
    {"魔法防御", &Values::magicalDefense, &Fields::labelMagicDefense, &Fields::tfMagicalDefense},
    {"命中", &Values::hit, &Fields::labelHit, &Fields::tfHit},
    {"回避", &Values::avoid, &Fields::labelAvoid, &Fields::tfAvoid},
    {"すばやさ", &Values::speed, &Fields::labelSpeed, &Fields::tfSpeed},
};

}  // namespace

void ParameterFields::addParameterRows(Sprite* parent, const Places& places, double rowWidth) {
    constexpr double VALUE_INDENT = 30;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const ParameterRow& row = PARAMETER_ROWS[i];
        const auto [x, y] = places[i];
        this->*row.label = $cellLabel(row.name, x, y, 56, 11).addTo(parent);
        // Indented by 30 and narrowed by 30, the value ends flush with the line below: in a row
        // 120 wide it is 90 wide and right-aligned.
        this->*row.value = $cell("", x + VALUE_INDENT, y, rowWidth - VALUE_INDENT, 12).right().addTo(parent);
        $t(Atlas_component_new::param_line0000()).width(rowWidth).pos(x, y + CELL_HEIGHT).untouchable().addTo(parent);
    }
}

void ParameterFields::showParameters(const BattlerParameters& parameters) {
    for (const ParameterRow& row : PARAMETER_ROWS)
        (this->*row.value)->setText(std::to_string(parameters.*row.parameter));
}

void ParameterFields::markChanges(const BattlerParameters& naked, const BattlerParameters& effective) {
    for (const ParameterRow& row : PARAMETER_ROWS) {
        // Equal values keep their colour and get no arrow. Arrows are added without being
        // remembered, so this is meant for one call per layout.
        if (naked.*row.parameter == effective.*row.parameter) continue;
        const bool isRaised = naked.*row.parameter < effective.*row.parameter;
        TextField* field = this->*row.value;
        field->setColor(isRaised ? UiColors::STRONG_TEXT_COLOR : UiColors::WEAK_TEXT_COLOR);
        // One picture serves both directions: 10 to 12 leaves it upright, 10 to 8 turns it by 180
        // degrees. The centred pivot makes it turn in place.
        $t(Atlas_component_new::up_arrow0000())
            .color(field->color())
            .pivotCenter()
            .rotation(isRaised ? 0 : 180)
            .pos(field->bounds().right() + 6, field->bounds().center().y)
            .untouchable()
            .addTo(field->parent());
    }
}

}  // namespace game
