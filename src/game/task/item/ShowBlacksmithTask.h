#pragma once

#include "game/task/ModalTask.h"
#include "game/view/item/BlacksmithViews.h"

namespace game {

/// The list of a blacksmith's recipes, each of which opens its crafting window.
class ShowBlacksmithTask : public ModalTask<> {
public:
    static constexpr int HEADER_HEIGHT = 26;
    static constexpr int COMPONENT_HEIGHT = 45;
    static constexpr int COMPONENT_GAP_HEIGHT = 10;

    ShowBlacksmithTask(DisplayObjectContainer* container, std::vector<const ItemInfoRecipe*> recipes)
        : ModalTask(container), _recipes(std::move(recipes)) {}

private:
    Future<> run() override;
    void addRecipeButtons(ScrollList* list);
    Future<> craft(const ItemInfoRecipe* recipe);

    std::vector<const ItemInfoRecipe*> _recipes;
    std::vector<Ref<RecipeButton>> _buttons;
};

}  // namespace game
