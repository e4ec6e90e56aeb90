/*
 * Builds the list pages of the developer menu and the rows that fill them. A page is pushed with
 * its rows, shows each one as a list item, and runs the row's action when the item is chosen. The
 * functions at the end make the usual rows: one that leads to a further page, and others whose
 * button, switch or stepper acts through its own signal and leaves the row's action empty.
 */
#include "game/scenes/developer/DebugScene.h"

#include "game/display/Kit.h"
#include "game/model/item/ItemInfo.h"
#include "game/model/record/UserData.h"
#include "game/scenes/map/MapEventScene.h"
#include "platform/controls/Button.h"
#include "platform/controls/NumericStepper.h"
#include "platform/controls/ToggleSwitch.h"

namespace game {

Future<> DebugScene::open(DebugRows rows) {
    return $o()->container()->pushScene<DebugScene>(SlideTransition::rightToLeft(0.5), std::move(rows));
}

Future<> DebugScene::backScene() {
    const Ref<Scene> below = co_await $o()->container()->popScene(SlideTransition::leftToRight(0.3));
    // The cast gives null for any other scene, such as a parent page of the menu, and nothing more
    // happens then.
    if (const auto map = as<MapEventScene>(below)) {
        map->eventController->updateEvents();
        map->eventController->checkAndRunEvent();
    }
}

void DebugScene::initialize() {
    addChild(ScreenResolutionUtil::createScreenSizeQuadAll(0x222222));
    $(make<Button>("もどる", Button::Style::BACK)).onTrigged(&DebugScene::backScene).addTo(this);
    // Appended before the items are made, so that an item's index is also its index in _rows. The
    // handler below relies on that.
    _rows.push_back({"もどる", &DebugScene::backScene});

    std::vector<ListItem> items;
    for (const DebugRow& row : _rows) items.push_back({row.label, row.accessory});
    // At most 410 high, less on a short screen: a bottom at 400 gives 370.
    list = $(make<ListView>()).rect(0, 30, 320, std::min(410, ScreenResolutionUtil::bottomY() - 30)).addTo(this);
    list->setItems(std::move(items));
    list->signals().change.add(this, [this] {
        const int chosen = list->selectedIndex();
        // The index is negative while nothing is selected, which is also what the reset below
        // brings about.
        if (chosen < 0 || chosen >= std::ssize(_rows) || !_rows[chosen].func) return;
        _rows[chosen].func();
        list->setSelectedIndex(-1);  // So that it can be chosen again.
    });
}

// The page's rows are made when the row is chosen, not when the menu is built, so they show the
// record as it is by then.
DebugRow pageRow(std::string label, std::function<DebugRows()> rows) {
    return {std::move(label), [rows = std::move(rows)] { DebugScene::open(rows()); }};
}

DebugRow buttonRow(std::string label, std::string buttonLabel, std::function<void()> onPush) {
    return {std::move(label), {}, $(make<Button>(std::move(buttonLabel))).onTrigged(std::move(onPush)).get()};
}

DebugRow switchRow(std::string label, bool isOn, std::function<void(bool)> onChange) {
    const auto toggle = make<ToggleSwitch>(isOn);
    toggle->signals().change.add([&control = *toggle, onChange] { onChange(control.isSelected()); });
    return {std::move(label), {}, toggle};
}

DebugRow stepperRow(std::string label, StepperRange range, std::function<void(int)> onChange) {
    const auto stepper = make<NumericStepper>(0, range.maximum, range.step, range.value);
    stepper->signals().change.add([&control = *stepper, onChange] { onChange(toInt32(control.value())); });
    return {std::move(label), {}, stepper};
}

DebugRow itemRow(const ItemInfo& item) {
    // The stepper gives a total, but addItem() takes a difference. With 5 in the record, a step to
    // 6 adds 1 and a step to 4 adds -1. The number is read again at each change, so earlier steps
    // are counted in.
    return stepperRow(item.name, {UserData::current().getItemNum(item.id), 99}, [id = item.id](int count) {
        UserData::current().addItem(id, count - UserData::current().getItemNum(id));
    });
}

}  // namespace game
