#pragma once

#include "game/ui/message/MessageState.h"
#include "game/ui/message/UiComponent.h"
#include "platform/text/TextField.h"

namespace game {

/// The box in which a message is typed, one step a frame, in pages of four lines.
class UiMessage : public UiComponent {
public:
    /// In half-width units.
    static constexpr int CHAR_PER_LINE = 38;

    UiMessage();

    /// Completes with the text, which stays in the box. Throws while another message runs.
    Future<std::string> showMessage(const std::string& text, bool waitTouch = true,
                                    bool notAutoRemoveNameImage = false);
    void removeNameImages();

    /// What stands on the page, with blanks under the name images.
    const std::string& pageText() const { return _field->text(); }
    bool isWaitingForTap() const { return _arrow->visible(); }

    int uiWidth() const override { return 320; }
    int uiHeight() const override { return 124; }

    std::vector<Ref<Image>> nameImages;
    Signal<const std::string&> sigChangeTalker;
    Signal<const std::string&> sigAddChar;
    Signal<> sigBreakLine;
    /// A name image has been placed; with its key.
    Signal<const std::string&> sigName;
    Signal<> sigComplete;

private:
    struct Running {
        std::string text;
        MessageState state;
        bool waitTouch;
        bool notAutoRemoveNameImage;
        /// What is left to type of the current token.
        std::u32string pendingChars;
        Completer<std::string> completer;
    };

    void typeNext();
    void act(const TokenChars& token);
    void act(const TokenPicture& token);
    void act(const TokenBreakLine& token);
    void act(const TokenTalkerName& token);
    void act(const TokenNameImage& token);
    void typePendingChar();
    void append(const std::string& chars);
    void newLine();
    void startPage();
    bool isPageFull() const;
    Future<> waitWithArrow();
    Future<> turnPage();
    Future<> endMessage();

    Ref<TextField> _field;
    Ref<Image> _arrow;
    std::optional<Running> _running;
    int _line = 0;
    /// The half-width units used on that line.
    int _pos = 0;
};

}  // namespace game
