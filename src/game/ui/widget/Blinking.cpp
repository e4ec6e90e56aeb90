/*
 * Blinks in three ways: the first text sleeps between toggles of its own visibility, the quad
 * works out its state from the time that has passed, and the last text leaves its alpha to an
 * endless tween tied to the stage.
 */
#include "game/ui/widget/Blinking.h"

#include "game/ui/Ui.h"

namespace game {

BlinkText::BlinkText(const std::string& text) {
    $label(text, 320, 40, 14).color(0xFFFF00).center().addTo(this);
    sleep(0.6);
    setUpdateFunc(this, [this] {
        setVisible(!visible());
        sleep(0.45);
    });
}

BlinkQuad::BlinkQuad(double width, double height, std::uint32_t color, double alpha, double interval) {
    Quad* quad = $quad(width, height, color).alpha(alpha).addTo(this);
    setUpdateFunc(this, [this, quad, interval](double dt) {
        _time += dt;
        // With an interval of 0.5 the period is 1: shown at 0.3, hidden at 0.7, shown again at
        // 1.2.
        quad->setVisible(std::fmod(_time, 2 * interval) < interval);
    });
}

BlinkAlphaText::BlinkAlphaText(const std::string& text, double width, double height, const std::string& fontName,
                               double fontSize, std::uint32_t color, double alpha1, double alpha2, double time) {
    const Ref<TextField> field =
        $label(text, width, height, fontSize).fontName(fontName).color(color).center().middle().addTo(this);
    field->setAlpha(alpha1);
    signals().addedToStage.add(this, [=] {
        // The tween may have been removed at any alpha in between, so each return to the stage
        // starts afresh.
        field->setAlpha(alpha1);
        $o()->juggler()->otween(field, time).alpha(alpha2).pingPong().play();
    });
    signals().removedFromStage.add(this, [field] { $o()->juggler()->removeTweens(field); });
}

}  // namespace game
