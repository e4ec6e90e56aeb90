/*
 * Passes touches, wheel turns and the back key to the stage, a native dialog or the app, each
 * inside the runtime's guard. While a dialog is shown, no field counts as the keyboard's target.
 */
#include "platform/host/UserInput.h"

#include "platform/display/Stage.h"
#include "platform/host/NativeApplication.h"
#include "platform/native/NativeDialogs.h"
#include "platform/native/NativeStage.h"
#include "platform/native/StageText.h"

namespace platform {

void UserInput::touch(TouchPhase phase, Point point) {
    Runtime::current().guarded([&] {
        Stage& stage = Stage::current();
        StageText* field = keyboardTarget();
        // A touch that begins elsewhere takes the focus from the field before the stage hears of
        // it; one on the field itself leaves it.
        if (phase == TouchPhase::BEGAN && field && stage.hitTest(point) != field) field->releaseFocus();
        stage.injectTouch(phase, point);
    });
}

void UserInput::wheel(Point point, double notches) {
    Runtime::current().guarded([&] { Stage::current().injectWheel(point, notches); });
}

void UserInput::back() {
    Runtime::current().guarded([] {
        // The dialog uses up the key: the app does not hear of it.
        if (NativeDialogs::current().shown()) return NativeDialogs::current().answer(NativeDialogs::DISMISSED);
        if (StageText* field = keyboardTarget()) field->releaseFocus();
        NativeApplication::current().pressBackKey();
    });
}

StageText* UserInput::keyboardTarget() {
    const NativeStage* stage = findSingle<NativeStage>();
    return stage && !NativeDialogs::current().shown() ? stage->keyboardTarget() : nullptr;
}

}  // namespace platform
