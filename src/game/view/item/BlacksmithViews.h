#pragma once

#include "game/view/ui/Buttons.h"
#include "game/view/ui/Headers.h"
#include "game/view/ui/ScrollList.h"

namespace game {

class ItemInfoRecipe;

/// A row of the blacksmith's list.
class RecipeButton : public SpriteButtonES {
public:
    explicit RecipeButton(const ItemInfoRecipe* recipe);

    /// The count held, and the face, which is yellow while the materials are at hand.
    void refresh();

    Ref<Scale9Image> action_button_bg_gray;
    Ref<TextField> tfName;
    Ref<TextField> tfNum;
    Ref<TextField> tfExplain;
    Ref<TextField> tfGold;
    Ref<Image> icon_gold;

private:
    const ItemInfoRecipe* _recipe;
};

/// It follows the player's gold.
class BlackSmithHeaderView : public Sprite {
public:
    BlackSmithHeaderView();

    Ref<HeaderBg> HeaderBg_;
    Ref<TextField> tfMessage;
    Ref<TextField> label_has;
    Ref<Image> icon_gold;
    Ref<TextField> tfHasMoney;

private:
    void refreshMoney();
};

}  // namespace game
