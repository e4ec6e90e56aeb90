/*
 * Builds three framed windows for moving save data by a code: an offer to issue one, a display of
 * the issued code with a copy button, and a field for typing one in. The input window does no
 * transfer itself. It reports through two signals, and its native text field is disposed before
 * either goes out.
 */
#include "game/scenes/handover/HandOverWindows.h"

#include "game/ui/Ui.h"
#include "platform/native/Desktop.h"

namespace game {

GenerateUserDataCodeWindowView::GenerateUserDataCodeWindowView() : FramedWindow(290, 195, "引き継ぎコードの発行") {
    addMessage(
        "機種変更時に引き継ぎコードを入力すれば、\nセーブデータを引き継ぐことができます。\n\n"
        "また、アプリ削除やトラブルなどで\nセーブデータが消えてしまった場合にも\n復旧することができます。\n",
        38, 12, HAlign::CENTER);
    addButtonRow({MiniButtonCancel2_, GenerateButton_});
}

CompleteGenerateWindow::CompleteGenerateWindow(const std::string& code)
    : FramedWindow(290, 190, "引き継ぎコード発行完了") {
    $label("あなたの引き継ぎコード", 200, 16, 11).color(UiColors::CAPTION).pos(PADDING, 31).addTo(this);
    $quad(266, 30, 0x444455).pos(PADDING, 49).addTo(this);
    // Added after the grey strip and at the same place, so the code is drawn on top of it.
    // autoScale keeps a long code within the 266 by 30 box.
    tfCode = $label(code, 266, 30, 20)
                 .color(UiColors::STRONG_TEXT_COLOR)
                 .center()
                 .middle()
                 .autoScale()
                 .pos(PADDING, 49)
                 .addTo(this);
    $(make<TextButton>(ButtonFace::GRAY, "コピーする", 85, 22, 11))
        .centerX(width())
        .y(85)
        .onPush(this, &CompleteGenerateWindow::copyCode)
        .addTo(this);
    $label("【注意】", 100, 16, 11).color(UiColors::CAPTION).pos(8, 114).addTo(this);
    addMessage(
        "・コードは他の人に教えないようにしてください\n・コードを使用すると機種変更前の端末からデータは消えます\n"
        "・コードはメモを取るなどしてお控えください",
        134, 9);
}

Future<> CompleteGenerateWindow::copyCode() {
    co_await Futures::later();
    // Read back from the label, so the clipboard gets the text that the window shows.
    Desktop::current().setClipboardText(tfCode->text());
    Toast::show("引き継ぎコードをコピーしました", 2);
}

InputCodeWindow::InputCodeWindow() : FramedWindow(290, 190, "データの引き継ぎ") {
    addMessage("機種変更前の機種で、\n発行した引き継ぎコードを入力してください。", 38, 12, HAlign::CENTER);
    _stCode = $(make<XStageText>("", 14, 240, 35)).pos(25, 80).addTo(this);
    _stCode->setMultiline(false);
    addButtonRow({$(make<MiniButtonCancel2>()).onPush(this, &InputCodeWindow::onCancel).get(),
                  $(make<ShortOkButton2>()).onPush(this, &InputCodeWindow::onOk).get()});
}

void InputCodeWindow::onOk() {
    const std::string code = _stCode->text();
    // An empty field neither disposes nor dispatches anything, so the window stays open for
    // another try. Blanks alone do not count as empty and go out as typed.
    if (code.empty()) return Toast::show("コードが入力されていません", 1);
    _stCode->disposeStageText();
    sigComplete.dispatch(code);
}

void InputCodeWindow::onCancel() {
    // The same order as in onOk: the native field has gone by the time a listener moves or
    // replaces the window.
    _stCode->disposeStageText();
    sigCancel.dispatch();
}

}  // namespace game
