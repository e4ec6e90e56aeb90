#pragma once

#include <deque>

#include "game/model/Prelude.h"
#include "platform/core/Signal.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace game {

/// A name image over the blanks that stand for it in the text.
class ImageOverBattleMessage : public Sprite {
public:
    ImageOverBattleMessage(Image* image, int startLine) : line(startLine) {
        addChild(image)->setY(-2.5);  // Onto the baseline of the standard font.
    }

    int line;
};

/// The last five lines of what happens, across the top of the screen.
class BattleMessage : public Object {
public:
    BattleMessage(TextField* field, DisplayObject* background, DisplayObjectContainer* container);

    /// Shows the box. "member1", "supporter2" and "special" become name images.
    void add(const std::string& text, bool notLogged = false);
    void clear();
    bool visible() const { return _field->visible(); }
    void setVisible(bool visible);

    std::vector<Ref<ImageOverBattleMessage>> nameImages;
    /// For the log: with the text as it was given.
    Signal<const std::string&> sigAddText;
    Signal<> sigClear;

private:
    void dropOldestLine();
    void layNameOver(std::string& text, std::size_t at, std::size_t length, Image* image, double letters, int line);
    double yOfLine(int line) const;

    Ref<TextField> _field;
    Ref<DisplayObject> _background;
    WeakRef<DisplayObjectContainer> _container;
    std::deque<std::string> _texts;
    int _line = 0;
};

}  // namespace game
