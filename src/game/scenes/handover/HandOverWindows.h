#pragma once

#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"
#include "kestrun/native/XStageText.h"

namespace game {

class GenerateUserDataCodeWindowView : public FramedWindow {
public:
    GenerateUserDataCodeWindowView();

    const Ref<MiniButtonCancel2> MiniButtonCancel2_ = make<MiniButtonCancel2>();
    const Ref<ShortOkButton2> GenerateButton_ = make<ShortOkButton2>("発行する");
};

class CompleteGenerateWindow : public FramedWindow {
public:
    explicit CompleteGenerateWindow(const std::string& code);

    Ref<TextField> tfCode;

private:
    Future<> copyCode();
};

class InputCodeWindow : public FramedWindow {
public:
    InputCodeWindow();

    /// Once the window has come to rest: the field is put where the window is at that moment.
    void refreshStageText() { _stCode->refreshStageText(); }

    /// With the text as it was typed.
    Signal<std::string> sigComplete;
    Signal<> sigCancel;

private:
    void onOk();
    void onCancel();

    Ref<XStageText> _stCode;
};

}  // namespace game
