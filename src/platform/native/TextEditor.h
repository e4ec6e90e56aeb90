#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class EditKey { LEFT, RIGHT, HOME, END, BACKSPACE, DELETE, ENTER, SELECT_ALL, COPY, CUT, PASTE };

/// A text being typed: its caret, its selection and what the input method is still composing.
/// Positions count characters of the shown text. The caret steps over an emoji sequence, one picture, as a whole, and
/// over a letter of a shaped script with its marks or conjunct; the arrow keys move it through the text in order,
/// whichever way a stretch of it is written.
class TextEditor {
public:
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;

        bool isEmpty() const { return begin == end; }
    };

    explicit TextEditor(bool multiline) : _multiline(multiline) {}

    bool isMultiline() const { return _multiline; }
    /// Without the composition.
    std::string text() const;
    void setText(std::string_view text);
    /// With the composition in its place.
    std::u32string shownText() const;
    std::size_t caret() const { return _caret + _compositionCaret; }
    Span selection() const { return {std::min(_anchor, _caret), std::max(_anchor, _caret)}; }
    Span composition() const { return {_caret, _caret + _composition.size()}; }

    /// Replaces the selection and the composition. What cannot be typed (isTypeable) is dropped, but where it changes
    /// its neighbours (a joiner between emoji, say), and so is what no typeface draws.
    void insert(std::string_view text);
    /// Rises with each insert() that dropped a character which shows nothing or which no typeface draws; line ends
    /// and other control characters are dropped without a word.
    int refusals() const { return _refusals; }
    /// An empty text ends the composition.
    void compose(std::string_view text, std::size_t caret);
    void commitComposition();
    void moveCaret(std::size_t position, bool extendsSelection);
    /// Ignored while composing, when the keys belong to the input method.
    void press(EditKey key, bool shift);

private:
    void step(bool forward, bool shift);
    void erase(bool forward);
    void copySelection() const;
    /// Drops from `characters`, which are to go in at the caret, those that no typeface draws, alone or in the emoji
    /// picture that they begin, as a character that no Unicode gives yet or an emoji newer than the colour typeface.
    void keepDrawn(std::u32string& characters) const;
    void replaceSelection(const std::u32string& characters);

    bool _multiline;
    std::u32string _text;
    std::u32string _composition;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;
    std::size_t _compositionCaret = 0;
    int _refusals = 0;
};

}  // namespace platform
