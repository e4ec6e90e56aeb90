#include "game/view/skill/SkillLevelBonuslWindow.h"

#include "game/model/ability/SkillAbility.h"
#include "game/model/ability/SkillUseUtil.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/explain/SkillAbilityUtil.h"
#include "game/view/ui/Cells.h"

namespace game {

SkillLevelBonuslWindow::SkillLevelBonuslWindow(const LearnedSkill& learned)
    : FramedWindow(250, 290, "スキルレベルによるボーナス") {
    constexpr int ROWS = 10;
    constexpr double PITCH = 20;
    $cellLabel("スキルレベル", 8, 27, 70, 10).center().addTo(this);
    $cellLabel("ボーナス", 80, 27, 160, 10).center().addTo(this);
    addRule(45);
    for (int level = 1; level <= std::min(ROWS, learned.skill->getMaxLevel()); ++level) {
        const double y = 27 + PITCH * level;
        const std::uint32_t color = level <= learned.level() ? UiColors::STRONG_TEXT_COLOR : 0xFFFFFF;
        const bool isBare = level == 1 && !learned.isAbility();
        if (level % 2 == 0) $strip(width(), y - 1, PITCH).alpha(0.4).addTo(this);
        $cell(level, 8, y, 70, 11).color(color).center().addTo(this);
        $cell(isBare ? "なし" : bonusText(learned.skill, level), 80, y, 160, 11).color(color).center().addTo(this);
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
    return level <= std::ssize(texts) ? texts.at(level - 1) : "";
}

}  // namespace game
