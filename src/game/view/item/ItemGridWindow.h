#pragma once

#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// A tall window with two columns of rows that scroll between a header and a footer.
class ItemGridWindow : public FramedWindow {
public:
    /// From one line of rows to the next.
    static constexpr int COMPONENT_HEIGHT = 45;

    Ref<ScrollList> scrollContainer;
    Ref<TextField> tfMessage;

protected:
    static constexpr double FOOTER_TOP = 370;

    explicit ItemGridWindow(const std::string& title);

    /// In the next free cell.
    void addRow(SpriteButton* row);
    /// The name at that height in the row, behind its icon if it has one. A long name shrinks.
    void addName(SpriteButton* row, const std::string& name, TexturePtr icon, double y, double fontSize = 11);
    /// A text that is placed within the row, and follows it.
    void addText(SpriteButton* row, const TextFieldBuilder& text, Point place);
    /// "slots in use / limit", at the right of the header.
    Ref<TextField> addSlotCount(double y, double fontSize);

    std::vector<Ref<SpriteButton>> _rows;

private:
    // Faces, texts and icons lie in a layer each, so that hundreds of rows draw in three batches.
    Ref<Sprite> _faces;
    Ref<Sprite> _texts;
    Ref<Sprite> _icons;
};

/// The grey row of an item list. Its list draws the texts and sets `data`.
class ItemButton : public SpriteButtonES {
public:
    const Ref<Scale9Image> action_button_bg_gray = $face(ButtonFace::GRAY, 130, 34).addTo(upSprite());
};

}  // namespace game
