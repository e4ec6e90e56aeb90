/*
 * Runs the choice of a skill on the map, from the row of cards to the panel that casts it.
 * startSelect() tells the battle service whose turn it is, which the magic panels ask for later,
 * and fills the cards. A tap leads to onSelect(), which either reports that the skill is of no use
 * here or opens a panel in place of the cards. The panel's signals bring the cards back, reorder
 * the member's skills and inform the host.
 */
#include "game/scenes/map/hud/SelectSkillUi.h"

#include <algorithm>

#include "game/model/behavior/SkillMagic.h"
#include "game/model/member/Member.h"
#include "game/model/member/MemberUtil.h"
#include "game/scenes/battle/ui/SkillButtonContainer.h"
#include "game/scenes/map/hud/panels/MagicPanels.h"
#include "game/service/BattleService.h"
#include "game/ui/Ui.h"
#include "orvel/core/BackKeyHandler.h"

namespace game {
namespace {

bool isHealing(const SkillUse* skill) {
    return skill->getBehaviorType() == BehaviorType::HEAL;
}

/// A healing magic for one member or for the whole party.
bool isCastableOnTheWay(const SkillUse* skill) {
    // The cast gives null for a skill that is not a SkillMagic, so those are refused before a
    // range is read.
    const auto* magic = dynamic_cast<const SkillMagic*>(skill);
    if (!magic || !isHealing(magic)) return false;
    const auto range = magic->getTargetDefinition().range;
    return range == Range::SINGLE || range == Range::ALL;
}

}  // namespace

SelectSkillUi::SelectSkillUi(AnimHelper* effectAnim) : _effectAnim(effectAnim) {
    constexpr double MARGIN = 4;
    constexpr double BUTTON_ROW = 88;
    _cards =
        $(make<SkillButtonContainer>()).y(ScreenResolutionUtil::bottomY() - SKILL_BUTTON_HEIGHT + MARGIN).addTo(this);
    _cards->noButtonUp = true;
    _cards->isDimmed = [](const SkillUse* skill) { return !isCastableOnTheWay(skill); };
    _cards->tellsAbove = true;
    _cards->sigSelected.add(this, &SelectSkillUi::onSelect);
    // A window as the footer's, which hides the map's bottom rows and their arrow as the footer does.
    $quad(320, SKILL_BUTTON_HEIGHT, 0x000000).y(-MARGIN).addToAt(_cards, 0);
    $window(320, SKILL_BUTTON_HEIGHT).y(-MARGIN).addToAt(_cards, 1);

    const auto returnButton = make<ReturnButtonFix>();
    returnButton->enableBackKey = false;  // It never leaves the stage, so it would answer only once.
    $(returnButton).pos(11, BUTTON_ROW + 3).onPush(this, &SelectSkillUi::hide).addTo(_cards);
    _prevButton = $(make<PrevButton>()).pos(2, BUTTON_ROW).onPush(this, [this] { _cards->prev(); }).addTo(_cards);
    _nextButton = $(make<NextButton>()).pos(258, BUTTON_ROW).onPush(this, [this] { _cards->next(); }).addTo(_cards);
}

void SelectSkillUi::startSelect(const MemberPtr& member) {
    $battle().currentBattler = _member = member;
    auto skills = MemberUtil::cloneSkillUses(*member);
    // Works on a clone, so the member's own order is untouched. Being stable, it keeps that order
    // within the healing skills and within the rest.
    std::ranges::stable_partition(skills, [](const LearnedSkillUse& learned) { return isHealing(learned.skillUse()); });

    _cards->setVisible(true);
    _cards->refresh(skills);
    // Exactly CARDS_PER_PAGE skills still fit on one page, so the paging buttons appear from one
    // more.
    _prevButton->setVisible(std::ssize(skills) > SkillButtonContainer::CARDS_PER_PAGE);
    _nextButton->setVisible(std::ssize(skills) > SkillButtonContainer::CARDS_PER_PAGE);
    // The back key is handled here because the return button's own handling is off. hide() takes
    // the handler out again.
    BackKeyHandler::addBackKeyFunc(this, &SelectSkillUi::hide);
}

void SelectSkillUi::hide() {
    _cards->setVisible(false);
    BackKeyHandler::removeBackKeyFunc(this);
    sigHide.dispatch();
}

Ref<HealPanel> SelectSkillUi::createPanel(const SkillUse* skill) const {
    if (!isCastableOnTheWay(skill)) return nullptr;
    // Not null here, since isCastableOnTheWay() has made the same cast and passed.
    const auto* magic = dynamic_cast<const SkillMagic*>(skill);
    if (magic->getTargetDefinition().range == Range::SINGLE)
        return make<SelectHealSkillUseTargetPanel>(magic, _effectAnim);
    // Only SINGLE and ALL get past the check, so this is the whole party.
    return make<ConfirmUseHealSkillPanel>(magic, _effectAnim);
}

void SelectSkillUi::onSelect(const SkillUse* skill) {
    // Undoes the state a tap leaves behind. It runs at once after a refusal, or on the panel's
    // sigClose otherwise.
    const auto releaseCards = [this] {
        _cards->deselect();
        _cards->setTouchable(true);
        _cards->setVisible(true);
    };
    const Ref<HealPanel> panel = createPanel(skill);
    if (!panel) {
        _cards->tell("移動中は使えません");
        return releaseCards();
    }
    $(panel).y(ScreenResolutionUtil::bottomY() - HealPanel::PANEL_HEIGHT).addTo(this);
    _cards->setVisible(false);  // They would show through the panel's backdrop.
    panel->sigClose.add(this, releaseCards);
    // May come several times from one panel, as it stays open after a heal. Nothing here refills
    // the cards, so they take up the new order at the next startSelect().
    panel->sigHeal.add(this, [this, skill] {
        MemberUtil::moveHeadOfSkillUses(*_member, skill);
        sigHeal.dispatch();
    });
}

}  // namespace game
