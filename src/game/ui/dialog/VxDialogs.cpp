/*
 * Lays out message dialogs and runs one as a modal task that yields a bool. The base constructor
 * places the caption and message and sizes the frame from them; the derived constructors then fill
 * the button row and tie each button to sigAnswer. ShowVxDialogTask listens to that signal, closes
 * on an answer and hands it back once the dialog has slid out.
 */
#include "game/ui/dialog/VxDialogs.h"

#include "game/display/Kit.h"

namespace game {

namespace {

/// Keeps its aspect.
DisplayObjectInitializer<Image> $buttonIcon(Image* icon) {
    constexpr double WIDTH = 16;
    // The height follows the width's scale: a 32 by 24 icon becomes 16 by 12.
    return $(icon).size(WIDTH, icon->height() * WIDTH / icon->width());
}

}  // namespace

VxDialog::VxDialog(const std::string& message, const std::string& title) : FramedWindow(290, 0) {
    if (!title.empty()) addCaption(title, 12, 0x212121);
    tfExplain = addMessage(message, title.empty() ? 12 : 36);
    // Has to come after addMessage, since buttonRowY() reads the message's position and height. A
    // message at 36 that is 40 high puts the row at 84 and makes the frame 132 high.
    setFrameHeight(buttonRowY() + 48);
}

void VxDialog::answerWith(SpriteButton* button, bool answer) {
    button->sigPush.add(this, [this, answer] { sigAnswer.dispatch(answer); });
}

VxAlertDialog::VxAlertDialog(const std::string& message, const std::string& title, const std::string& buttonLabel)
    : VxDialog(message, title), TextNaviButtonShort_(make<TextNaviButtonShort>(buttonLabel)) {
    addButtonRow({TextNaviButtonShort_}, buttonRowY());
    answerWith(TextNaviButtonShort_, true);
}

VxQuestionDialog::VxQuestionDialog(const std::string& message, const std::string& yesLabel, const std::string& noLabel,
                                   const QuestionOptions& options)
    : VxDialog(message, options.title),
      btnNo(make<QuestionButton>(noLabel, options.strengthenNo)),
      btnYes(make<QuestionButton>(yesLabel, options.strengthenYes)) {
    addButtonRow({btnNo, btnYes}, buttonRowY());
    answerWith(btnNo, false);
    answerWith(btnYes, true);

    if (Image* icon = options.yesIcon) {
        // Taken before $buttonIcon resizes the icon, so it uses the original height: 20 gives a
        // top of 14.
        const double top = 24 - icon->height() / 2;
        $buttonIcon(icon).pos(12, top).addTo(btnYes->upSprite());
        btnYes->tfLabel->setX(btnYes->tfLabel->x() + 8);
    }
    if (Image* icon = options.noIcon) $buttonIcon(icon).pos(10, 8).addTo(btnNo->upSprite());
}

ShowVxDialogTask::ShowVxDialogTask(VxDialog* dialog, bool bgDark)
    : ModalTask($o()->systemLayer()), _dialog(dialog), _bgDark(bgDark) {}

Future<bool> ShowVxDialogTask::run() {
    const double height = _dialog->height();
    addBackdrop(_bgDark ? 0.6 : 0);
    dropIn(_dialog,
           {.from = -height - 5, .to = (ScreenResolutionUtil::drawableArea().bottom() - height) / 2, .locked = true});
    _dialog->sigAnswer.add(this, [this](bool isYes) { close(isYes); });
    // Leaving by the back key counts as false, even for an alert, whose one button answers true.
    closeOnBackKey(false);

    const bool isYes = co_await answer();
    // The caller gets the answer only after this slide and the short pause, so whatever it shows
    // next does not overlap the dialog.
    co_await dropOut(_dialog, {.to = ScreenResolutionUtil::bottomY() + 55, .seconds = 0.3, .easing = Easing::EASE_OUT});
    co_await Futures::delayed(0.15);
    co_return isYes;
}

}  // namespace game
