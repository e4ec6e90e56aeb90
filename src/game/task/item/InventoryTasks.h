#pragma once

#include "game/model/item/Item.h"
#include "game/model/treasure/TreasureBox.h"
#include "game/task/ModalTask.h"

namespace game {

// Each of these lists what the player holds at the moment at which it is made.

class ShowItemWindowTask : public ModalTask<> {
public:
    explicit ShowItemWindowTask(DisplayObjectContainer* container, std::optional<std::string> title = {});

    /// The window is about to move away.
    Signal<> sigStartClose;

private:
    Future<> run() override;

    ItemList _stacks;
    std::optional<std::string> _title;
};

class ShowValuablesWindowTask : public ModalTask<> {
public:
    explicit ShowValuablesWindowTask(DisplayObjectContainer* container) : ModalTask(container) {}

private:
    Future<> run() override;
};

/// Does not save.
class ShowDiscardItemWindowTask : public ModalTask<> {
public:
    explicit ShowDiscardItemWindowTask(DisplayObjectContainer* container, std::optional<std::string> title = {});

private:
    Future<> run() override;

    ItemList _stacks;
    std::vector<TreasureBoxPtr> _workingBoxes;
    std::optional<std::string> _title;
};

}  // namespace game
