#pragma once

#include "game/scenes/picker/SortOrder.h"
#include "game/view/ui/Headers.h"

namespace game {

class SortByButton : public ExSpriteButton {
public:
    explicit SortByButton(const SortOrder* order);

    const SortOrder* const sortOrder;
};

/// The panel of orders that folds out under a header.
class MemberSortButtonContainer : public Sprite {
public:
    MemberSortButtonContainer();

    Signal<const SortOrder*> sigPush;
};

/// Brings the sort button of a header's layout to life, and puts the header at the screen's top edge.
template <std::derived_from<SortHeaderView> View>
class SortHeader : public View {
public:
    explicit SortHeader(const SortOrder* order);

    const SortOrder* currentSortOrder;
    /// Also with the order that is shown already.
    Signal<const SortOrder*> sigSort;

private:
    void togglePanel();
    void onOrderPushed(const SortOrder* order);

    const Ref<MemberSortButtonContainer> _sortButtonContainer = make<MemberSortButtonContainer>();
};

extern template class SortHeader<ChoiceMemberHeaderView>;
extern template class SortHeader<ChoiceStrengthenMaterialsHeaderView>;

class ChoiceMemberHeader : public SortHeader<ChoiceMemberHeaderView> {
public:
    ChoiceMemberHeader(const std::string& title, const SortOrder* order);

    /// The count stands where the title would.
    void showMemberNum(int current, int limit);
    void addSellPriceBonusText();

    Ref<TextField> tfTitle;

private:
    Ref<TextField> _sellPriceBonusText;
};

}  // namespace game
