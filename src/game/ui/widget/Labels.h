#pragma once

#include "game/model/Prelude.h"
#include "game/model/battler/BattlerFwd.h"
#include "game/model/item/Item.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace game {

/// One line: an icon and a text, which the owner may restyle.
class IconLabel : public Sprite {
public:
    /// To the right edge of the text's box.
    double width() const override { return tfName->x() + tfName->width(); }

    const int fontSize;
    Ref<TextField> tfName;

protected:
    IconLabel(int size, const std::string& text);

    /// Adds a square icon, and centres the text beside it.
    void addIcon(DisplayObject* icon);
    Signal<>& addTapArea(double width);
};

/// A tap opens the item's details.
class ItemTextField : public IconLabel {
public:
    /// `showHasNum`: the details show how many the player holds, in place of the item's kind.
    explicit ItemTextField(ItemPtr stack, bool displayNum = true, bool showHasNum = false, int size = 12,
                           bool notDisplayNum1 = true);

    const ItemPtr item;
};

/// A tap opens the job's details.
class JobTextField : public IconLabel {
public:
    JobTextField(MemberPtr creature, int count, int size = 12);

    const MemberPtr member;
    const int num;
};

class MoneyTextField : public IconLabel {
public:
    MoneyTextField(int sum, bool inCrystals, int size = 12);

    const int amount;
    const bool isCrystal;
};

}  // namespace game
