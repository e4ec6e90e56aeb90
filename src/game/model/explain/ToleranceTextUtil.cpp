/*
 * Lists the tolerance rates that differ from 100 in a fixed order: states, attributes, then the
 * four single rates.
 */
#include "game/model/explain/ToleranceTextUtil.h"

#include "game/model/battler/StateInfoHolder.h"
#include "game/model/battler/Tolerance.h"
#include "game/model/util/DisplayStringUtil.h"

namespace game {

std::string ToleranceTextUtil::createPercentageText(const Tolerance& rates) {
    std::string text;
    const auto describe = [&text](const std::string& label, int rate) {
        // A rate of 130 is shown as +30%; exactly 100 adds nothing.
        if (rate != 100) text += label + DisplayStringUtil::increaseAndDecreaseValue(rate - 100) + "% ";
    };
    for (int id = 0; id < std::ssize(rates.state); ++id) {
        // The position in the list is the state's id, so each position needs an entry in
        // StateInfoHolder.
        describe(StateInfoHolder::getById(id)->displayText + "の発生率 ", rates.state[id]);
    }
    for (int id = 0; id < AttributeId::COUNT; ++id) {
        describe(displayText(*attributeById(id)) + "属性のダメージ ", rates.attribute[id]);
    }
    describe("即死攻撃の発生率 ", rates.death);
    describe("呪い攻撃の発生率 ", rates.curse);
    describe("盗まれる確率 ", rates.steal);
    describe("突風の発生率 ", rates.blast);
    return text;
}

}  // namespace game
