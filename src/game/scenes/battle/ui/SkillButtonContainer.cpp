/*
 * Shows a page of skills on six reused cards and turns a tap into a chosen skill. refresh stores
 * the list and the index of its first visible skill, and next and prev call it again with another
 * start. The current battler must be set before a list with skills is shown, since costs are
 * worked out for it. An accepted tap locks the cards, announces itself, raises the card and only
 * then hands out the skill; a refused one just tells why.
 */
#include "game/scenes/battle/ui/SkillButtonContainer.h"

#include "game/model/action/BattleLogic.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/service/BattleService.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "kestrun/display/Toast.h"
#include "kestrun/display/util/Tint.h"

namespace game {

namespace {

constexpr auto ICON_STRIP = "icons";
constexpr std::uint32_t DIM_CARD_COLOR = 0x808080;

// Three cards stand in a row: index 4 is row 1, column 1, at (110, 44).
Point placeOfCard(int index) {
    const int row = index / 3;
    return {5.0 + 105 * (index % 3), 4.0 + 40 * row};
}

// A skill that is neither magic nor waza gets an empty cost.
std::string costTextOf(const SkillUse* skill, const Battler& user) {
    if (const auto* magic = dynamic_cast<const SkillMagic*>(skill))
        return "MP " + std::to_string(BattleLogic::getConsumeMp(*magic, user));
    const auto* waza = dynamic_cast<const SkillWaza*>(skill);
    return waza ? "HP " + std::to_string(BattleLogic::getConsumeHp(*waza, user)) : "";
}

}  // namespace

SkillButtonContainer::SkillButtonContainer() {
    for (int index = 0; index < CARDS_PER_PAGE; ++index) {
        const auto onCard = [this, index] { onPush(index); };
        buttons.push_back($(make<SkillButton>()).point(placeOfCard(index)).onPush(this, onCard).addTo(this));
    }
    tfMessage = $label("スキルを覚えていません", 200, 60, 12).color(0xCCCCCC).center().pos(60, 32).addTo(this);
    // An empty list hides every card and fills none, so no current battler is needed yet.
    refresh({});
}

void SkillButtonContainer::refresh(std::vector<LearnedSkillUse> skills, int start) {
    _skills = std::move(skills);
    _currentPos = start;
    for (int index = start; SkillButton * card : buttons) {
        card->setVisible(index < std::ssize(_skills));
        if (card->visible()) fill(card, _skills[index].skillUse());
        ++index;
    }
    tfMessage->setVisible(!buttons.front()->visible());
}

void SkillButtonContainer::fill(SkillButton* card, const SkillUse* skill) {
    card->tfLabel->setText(skill->name);
    card->tfConsume->setText(costTextOf(skill, *$battle().currentBattler));
    Sprite* face = card->upSprite();
    // Cards are reused from page to page, so the former strip must go or the strips would pile up.
    face->removeChild(face->getChildByName(ICON_STRIP));
    $(IconCreator::createSkillIconGroupSprite(skill, 12, 2, false, false)).name(ICON_STRIP).pos(6, 18).addTo(face);
    // The bright colour is set as well, because the card may still be dim from its previous skill.
    if (isDimmed) Tint::to(isDimmed(skill) ? DIM_CARD_COLOR : 0xFFFFFF).applyTo(face);
}

void SkillButtonContainer::next() {
    const int start = _currentPos + CARDS_PER_PAGE;
    // refresh takes its list by value, so a copy is moved in here. With 8 skills, the page after
    // start 6 would begin at 12 and wraps to 0.
    refresh(_skills, start < std::ssize(_skills) ? start : 0);
}

void SkillButtonContainer::prev() {
    // 8 skills give 7 / 6 * 6 = 6, and 12 also give 6. The cast keeps an empty list from wrapping
    // round: -1 / 6 is 0.
    const int lastPage = (static_cast<int>(_skills.size()) - 1) / CARDS_PER_PAGE * CARDS_PER_PAGE;
    refresh(_skills, _currentPos >= CARDS_PER_PAGE ? _currentPos - CARDS_PER_PAGE : lastPage);
}

Future<> SkillButtonContainer::onPush(int index) {
    const SkillUse* skill = _skills.at(_currentPos + index).skillUse();
    const CheckSkillUsableResult check = skill->checkEnableUsable(*$battle().currentBattler);
    if (check != CheckSkillUsableResult::SUCCESS) co_return tell(statusText(check));

    // Locked before the wait below, so that no second card can be chosen while this one rises.
    setTouchable(false);
    sigAccepted.dispatch();
    if (!noButtonUp) co_await $o()->juggler()->otween(buttons[index], 0.1).y(buttons[index]->y() - SELECT_UP_Y).play();
    _selectedCard = index;
    sigSelected.dispatch(skill);
}

void SkillButtonContainer::tell(const std::string& text) const {
    constexpr double SECONDS = 1;
    if (!tellsAbove) return VelquinUi::toast(text, SECONDS);
    constexpr double GAP = 8;
    const Point top = $o()->topLayer()->globalToLocal(localToGlobal({0, -GAP - Toast::HEIGHT}));
    Toast::show(text, SECONDS, top.y);
}

void SkillButtonContainer::deselect() {
    // Emptying the index at once keeps a second call from lowering the same card again.
    const std::optional<int> index = std::exchange(_selectedCard, std::nullopt);
    if (index && !noButtonUp) buttons[*index]->setY(buttons[*index]->y() + SELECT_UP_Y);
}

}  // namespace game
