/*
 * Lets the player change a picker's order from its header. The sort button folds a panel of order
 * buttons in and out; a push there travels through the panel's sigPush to the header, which
 * remembers the order, relabels its button, folds the panel away and passes the order on through
 * sigSort. The sorting itself is left to the listener.
 */
#include "game/scenes/picker/ChoiceMemberHeader.h"

#include "game/ui/Ui.h"

namespace game {

SortByButton::SortByButton(const SortOrder* order) : sortOrder(order) {
    $slice(Atlas_component_new::card_ui_small0000(), 70, 20).addTo(upSprite());
    $label(order->label, 70, 19, 9).center().middle().autoScale().addTo(upSprite());
}

MemberSortButtonContainer::MemberSortButtonContainer() {
    struct Place {
        const SortOrder* order;
        int column;
        double y;
    };
    const Place places[] = {
        {SortOrder::JOB_RANK_DESCENT, 1, 16},  {SortOrder::MAX_LEVEL_ASCENT, 2, 16},
        {SortOrder::MAX_LEVEL_DESCENT, 2, 50}, {SortOrder::LEVEL_ASCENT, 3, 16},
        {SortOrder::LEVEL_DESCENT, 3, 50},
    };
    $quad(320, 82, 0xFFFFFF).alpha(0.7).addTo(this);
    // Columns 1 to 3 start at x = 86, 164 and 242, so the last button ends at 312 on the 320 wide
    // panel.
    for (const Place& place : places) {
        $(make<SortByButton>(place.order))
            .pos(8 + 78 * place.column, place.y)
            .onPush(this, [this, order = place.order] { sigPush.dispatch(order); })
            .addTo(this);
    }
}

template <std::derived_from<SortHeaderView> View>
SortHeader<View>::SortHeader(const SortOrder* order) : currentSortOrder(order) {
    this->setY(-ScreenResolutionUtil::offsetY());
    this->HeaderBg_->darken();
    this->HeaderBg_->quad_fill->setTouchable(true);
    this->SortButton_->tfType->setText(std::string(order->label));
    this->SortButton_->sigPush.add(this, &SortHeader::togglePanel);
    _sortButtonContainer->setY(35);
    _sortButtonContainer->sigPush.add(this, &SortHeader::onOrderPushed);
}

template <std::derived_from<SortHeaderView> View>
void SortHeader<View>::togglePanel() {
    // Having a parent is what marks the panel as open. It goes in at index 0 to lie behind the
    // rest of the header.
    if (_sortButtonContainer->parent())
        _sortButtonContainer->removeFromParent();
    else
        this->addChildAt(_sortButtonContainer, 0);
}

template <std::derived_from<SortHeaderView> View>
void SortHeader<View>::onOrderPushed(const SortOrder* order) {
    currentSortOrder = order;
    this->SortButton_->tfType->setText(std::string(order->label));
    _sortButtonContainer->removeFromParent();
    sigSort.dispatch(order);
}

// The template's bodies are visible only here, so each layout needs its instantiation in this
// place, matching the extern declarations; without it the program would not link.
template class SortHeader<ChoiceMemberHeaderView>;
template class SortHeader<ChoiceStrengthenMaterialsHeaderView>;

ChoiceMemberHeader::ChoiceMemberHeader(const std::string& title, const SortOrder* order) : SortHeader(order) {
    tfTitle = $label(title, 250, 42, 11).leading(-4).middle().pos(4, -4).addTo(this);
    MemberNumPart_->setVisible(false);
}

void ChoiceMemberHeader::showMemberNum(int current, int limit) {
    MemberNumPart_->setVisible(true);
    MemberNumPart_->tfCur->setText(std::to_string(current));
    MemberNumPart_->tfLimit->setText(std::to_string(limit));
}

void ChoiceMemberHeader::addSellPriceBonusText() {
    // A second call would push the title up by another 5 units.
    if (_sellPriceBonusText) return;
    tfTitle->setY(tfTitle->y() - 5);
    _sellPriceBonusText = $label("売却価格2倍の効果中!!", 200, 14, 8).color(UiColors::LIGHT_YELLOW).addTo(this);
    _sellPriceBonusText->setFontSize(8.5);
    _sellPriceBonusText->setPosition(4.5, 21);
}

}  // namespace game
