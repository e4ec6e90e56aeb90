/*
 * Lays out a table with one row per level, in which the row height follows from the number of
 * levels. Each row's text comes from bonusText, which asks a different helper for active skills
 * than for abilities. A fixed hint fills the strip at the bottom.
 */
#include "game/view/skill/SkillLevelBonuslWindow.h"

#include "game/model/ability/SkillAbility.h"
#include "game/model/ability/SkillUseUtil.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/explain/SkillAbilityUtil.h"
#include "game/view/ui/Cells.h"

namespace game {

SkillLevelBonuslWindow::SkillLevelBonuslWindow(const LearnedSkill& learned)
    : FramedWindow(250, 290, "スキルレベルによるボーナス") {
    $cellLabel("スキルレベル", 8, 27, 70, 10).center().addTo(this);
    $cellLabel("ボーナス", 80, 27, 160, 10).center().addTo(this);
    addRule(45);
    const int rows = std::clamp(learned.skill->getMaxLevel(), 1, 10);
    // At least one row keeps the division from failing. Three levels give min(40, 66) = 40 and ten
    // give 20, so the rows end at 247 at the latest, above the strip at 250.
    const int pitch = std::min(40, 200 / rows);  // Abilities of few levels have the longest texts.
    for (int level = 1; level <= rows; ++level) {
        const double y = 47 + pitch * (level - 1);
        const std::uint32_t color = level <= learned.level() ? UiColors::STRONG_TEXT_COLOR : 0xFFFFFF;
        // The first level of a skill that is no ability is the baseline, so it reads as none
        // without a lookup.
        const std::string bonus = level == 1 && !learned.isAbility() ? "なし" : bonusText(learned.skill, level);
        if (level % 2 == 0) $strip(width(), y, pitch).alpha(0.4).addTo(this);
        $label(level, 70, pitch, 11).color(color).center().middle().pos(8, y).addTo(this);
        $label(bonus, 160, pitch, 11).color(color).center().middle().autoScale().pos(80, y).addTo(this);
    }
    $strip(width(), 250, 34).addTo(this);
    $label("同じスキルを覚えているヒトガタを素材にして、\n強化合体をするとスキル経験値が加算されます。", 230, 34, 10)
        .center()
        .middle()
        .pos(10, 250)
        .addTo(this);
}

std::string SkillLevelBonuslWindow::bonusText(const Skill* skill, int level) {
    if (const auto* active = dynamic_cast<const SkillUse*>(skill))
        return SkillUseUtil::createSkillBonusExplain(active, level);
    const auto* ability = dynamic_cast<const SkillAbility*>(skill);
    if (!ability) return {};
    const std::vector<std::string> texts = SkillAbilityUtil::createSkillBonusExplains(ability);
    // Levels count from 1 and the list from 0, so level must be at least 1. A list shorter than
    // the level gives an empty text.
    return level <= std::ssize(texts) ? texts.at(level - 1) : "";
}

}  // namespace game
