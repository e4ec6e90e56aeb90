#pragma once

#include "game/task/ModalTask.h"
#include "game/ui/VelquinUi.h"
#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// A message over a row of buttons, as high as the message needs.
class VxDialog : public FramedWindow {
public:
    Ref<TextField> tfExplain;
    Signal<bool> sigAnswer;

protected:
    VxDialog(const std::string& message, const std::string& title);

    double buttonRowY() const { return tfExplain->y() + tfExplain->height() + 8; }
    /// Makes the button give that answer.
    void answerWith(SpriteButton* button, bool answer);
};

class VxAlertDialog : public VxDialog {
public:
    VxAlertDialog(const std::string& message, const std::string& title, const std::string& buttonLabel);

    Ref<TextNaviButtonShort> TextNaviButtonShort_;
};

class QuestionButton : public TextButton {
public:
    QuestionButton(const std::string& label, bool isStrong)
        : TextButton(isStrong ? ButtonFace::YELLOW : ButtonFace::GRAY, label, 120, 31.5) {}

    const Ref<Scale9Image> action_button_bg_gray = face;
};

class VxQuestionDialog : public VxDialog {
public:
    VxQuestionDialog(const std::string& message, const std::string& yesLabel, const std::string& noLabel,
                     const QuestionOptions& options);

    Ref<QuestionButton> btnNo;
    Ref<QuestionButton> btnYes;
};

/// Shows a dialog on the system layer, above everything else.
class ShowVxDialogTask : public ModalTask<bool> {
public:
    ShowVxDialogTask(VxDialog* dialog, bool bgDark);

private:
    Future<bool> run() override;

    Ref<VxDialog> _dialog;
    bool _bgDark;
};

}  // namespace game
