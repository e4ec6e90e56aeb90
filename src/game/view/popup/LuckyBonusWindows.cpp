/*
 * Builds two windows: an offer whose frame grows with its list of effects, and a roulette that
 * changes one text field through coroutines. In the roulette, roll leaves whatever effect it
 * reached last, so setFinalText has to follow it to show the drawn one and enable the button. Both
 * write through setText.
 */
#include "game/view/popup/LuckyBonusWindows.h"

#include "game/model/record/UserData.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

constexpr const char* LUCKY_EXPLANATION = "ランダムで15分間、特殊な効果が発動！";

std::string drawableEffectLines() {
    std::string lines;
    for (const std::string& effect : UserData::current().luckyEffects.getAvailableEffectTexts())
        lines += (lines.empty() ? "・" : "\n・") + effect;
    return lines;
}

}  // namespace

ConfirmLuckyBonusWindow::ConfirmLuckyBonusWindow() : FramedWindow(300, 0, "ラッキーボーナス チャンス！") {
    tfExplain = $label(LUCKY_EXPLANATION, 276, 20, 12)
                    .color(UiColors::SUPER_STRONG_TEXT_COLOR)
                    .center()
                    .middle()
                    .pos(PADDING, 32)
                    .addTo(this);
    quad_effect_bg = $quad(260, 1, UiColors::BAND).pos(20, 58).addTo(this);
    tfEffect = $label(drawableEffectLines(), 236, 12, 12)
                   .leading(3)
                   .autoSize(TextFieldAutoSize::VERTICAL)
                   .pos(36, 64)
                   .addTo(this);
    // The band starts 1 high because the text's height is known only once its lines are set. The
    // 12 leaves 6 above and below the text, which begins at 64 against the band's 58.
    quad_effect_bg->setHeight(tfEffect->height() + 12);

    const double buttonY = tfEffect->y() + tfEffect->height() + 15;
    StartLuckyButton_->addIcon(Atlas_component_new::icon_movie0000());
    addButtonRow({cancelButton, StartLuckyButton_}, buttonY);
    // A text 60 high puts the buttons at 64 + 60 + 15 = 139 and makes the frame 189 high.
    setFrameHeight(buttonY + 50);
}

LuckyBonusWindow::LuckyBonusWindow() : FramedWindow(290, 155, "ラッキーボーナス") {
    tfExplain = addMessage(LUCKY_EXPLANATION, 34, 12, HAlign::CENTER);
    quad_effect_bg = $quad(250, 40, UiColors::BAND).pos(20, 59).addTo(this);
    tfEffect = $label("", 250, 40, 14).center().middle().addTo(this);
    $(tfEffect).pivotCenter().point(quad_effect_bg->bounds().center());
    addButtonRow({ShortOkButton_});
    ShortOkButton_->setIsEnable(false);
}

// Adds up nominal steps instead of reading a clock, so slow frames stretch the roll. One second
// gives about 40 changes, and zero seconds leaves the text as it was.
Future<> LuckyBonusWindow::roll(double seconds) {
    constexpr double STEP = 0.025;
    int effectId = 0;
    for (double elapsed = 0; elapsed < seconds; elapsed += STEP) {
        setText(++effectId);
        co_await Futures::delayed(STEP);
    }
}

Future<> LuckyBonusWindow::setFinalText(int effectId) {
    setText(effectId);
    // This tween is not awaited, so the colour changes during the two scale tweens, which together
    // last 0.65 seconds and outlive it.
    $o()->juggler()->otween(tfEffect, 0.4).color(0xFFFF00).play();
    co_await $o()->juggler()->otween(tfEffect, 0.25, Easing::EASE_OUT).scale(1.2).play();
    co_await $o()->juggler()->otween(tfEffect, 0.4, Easing::EASE_OUT_BOUNCE).scale(1).play();
    ShortOkButton_->setIsEnable(true);
}

void LuckyBonusWindow::setText(int effectId) {
    // An id equal to COUNT wraps to entry 0, which lets roll count up without a bound.
    tfEffect->setText(LuckyEffects::DISPLAY_TEXTS.at(effectId % LuckyEffects::COUNT));
}

}  // namespace game
