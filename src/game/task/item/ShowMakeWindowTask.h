#pragma once

#include "game/model/item/Item.h"
#include "game/model/item/MakeResult.h"
#include "game/task/ModalTask.h"
#include "game/view/item/HintKanbanButton.h"

namespace game {

/// Crafts something from materials and gold, on the top layer. True when it was made.
class ShowMakeWindowTask : public ModalTask<bool> {
public:
    /// `onFlag` is the global flag that success turns on, or 0. Without a product the window shows `makeText`, the
    /// purpose. Empty texts are none.
    ShowMakeWindowTask(std::vector<Item> materials, int price, int onFlag, const ItemInfo* makeItem, int makeNum,
                       std::string makeText = {}, std::string buttonLabel = {}, int hintUnlockFlag = 0);

private:
    Future<bool> run() override;
    void raiseSignboard();
    void onMake(const MakeResult& dryRun);

    std::vector<Item> _materials;
    int _price;
    int _onFlag;
    const ItemInfo* _makeItem;
    int _makeNum;
    std::string _makeText;
    std::string _buttonLabel;
    int _hintUnlockFlag;
    Ref<HintKanbanButton> _signboard;
};

}  // namespace game
