#pragma once

#include <functional>

#include "game/model/Prelude.h"
#include "orvel/core/scene/Scene.h"
#include "platform/controls/ListView.h"

namespace game {

class ItemInfo;

/// A row of the developer menu: its action runs when the row is chosen, and its accessory stands at its right.
struct DebugRow {
    std::string label;
    std::function<void()> func;
    Ref<DisplayObject> accessory;
};

using DebugRows = std::vector<DebugRow>;

/// A page of the developer menu. Its rows are read from the record once, when it is built; changes act at once.
class DebugScene : public Scene {
public:
    static Future<> open(DebugRows rows);
    /// Back on a field map, its events follow whatever has changed.
    static Future<> backScene();

    explicit DebugScene(DebugRows rows = {}) : _rows(std::move(rows)) {}

    void initialize() override;
    void active() override { list->setSelectedIndex(-1); }

protected:
    Ref<ListView> list;

private:
    DebugRows _rows;
};

DebugRow pageRow(std::string label, std::function<DebugRows()> rows);
DebugRow buttonRow(std::string label, std::string buttonLabel, std::function<void()> onPush);
DebugRow switchRow(std::string label, bool isOn, std::function<void(bool)> onChange);

struct StepperRange {
    int value;
    int maximum;
    int step = 1;
};
DebugRow stepperRow(std::string label, StepperRange range, std::function<void(int)> onChange);
/// Sets how many of the item the player has.
DebugRow itemRow(const ItemInfo& item);

}  // namespace game
