/*
 * Shows three switches tied directly to fields of the player record. Turning one writes its field,
 * marks the window as changed and redraws its ON or OFF. The two sound switches also go to the
 * sound utility, while the fog is passed on as a signal for the owner to act on.
 */
#include "game/scenes/menu/ConfigWindow.h"

#include "game/model/record/UserData.h"
#include "game/ui/Ui.h"

namespace game {

ConfigWindow::ConfigWindow() : FramedWindow(225, 190, "設定") {
    UserData& record = UserData::current();
    toggleBgm = addSwitch(0, "BGM", record.enableBgm);
    toggleSe = addSwitch(1, "効果音", record.enableSe);
    toggleFog = addSwitch(2, "環境エフェクト", record.enableFog);
    addRule(146);
    addMessage("アプリの動作が重い場合、環境エフェクトを\nOFFにすると改善する可能性が高いです", 153, 9);

    toggleBgm->sigChangeValue.add(&SoundUtil::setEnableBgm);
    toggleSe->sigChangeValue.add(&SoundUtil::setEnableSe);
    toggleFog->sigChangeValue.add(this, [this](bool isOn) { sigChangeEnableFog.dispatch(isOn); });
}

// The toggle's handler keeps `setting` by reference after this returns, so it must outlive the
// toggle; a local variable would dangle.
Ref<ToggleButton> ConfigWindow::addSwitch(int row, const char* label, bool& setting) {
    constexpr double ROW_HEIGHT = 37;
    // Rows 0, 1 and 2 start 1, 38 and 75 below CONTENT_TOP.
    const double y = CONTENT_TOP + 1 + ROW_HEIGHT * row;
    $label(label, 100, ROW_HEIGHT, 13).middle().pos(PADDING, y).addTo(this);
    const auto tfValue = $label("", 32, ROW_HEIGHT, 13).right().middle().pos(114, y).addTo(this);
    const auto showValue = [tfValue](bool isOn) {
        tfValue->setText(isOn ? "ON" : "OFF");
        tfValue->setColor(isOn ? UiColors::STRONG_TEXT_COLOR : 0xFFFFFF);
    };
    showValue(setting);

    const auto toggle = $(make<ToggleButton>(setting)).scale(0.8).adjustPos(152, y, 62, ROW_HEIGHT).addTo(this);
    toggle->sigChangeValue.add(this, [this, showValue, &setting](bool isOn) {
        changed = true;
        setting = isOn;
        showValue(isOn);
    });
    return toggle;
}

}  // namespace game
