#pragma once

#include "game/view/ui/Pieces.h"
#include "kestrun/display/button/CancelButton.h"
#include "kestrun/display/button/SpriteButtonES.h"

namespace game {

/// A button of one of the kit's kinds with a face and a white label in its middle, which shrinks to fit.
template <class Base>
class FacedButton : public Base {
public:
    /// A face that is set off from the origin has the same margin on its right.
    FacedButton(ButtonFace look, const std::string& label, const Rectangle& area, double fontSize = 13);
    FacedButton(ButtonFace look, const std::string& label, double width, double height, double fontSize = 13)
        : FacedButton(look, label, {0, 0, width, height}, fontSize) {}

    void setFace(ButtonFace look) { face->setTexture(textureOf(look)); }
    /// At the left end of the face; the label is centred in the rest.
    Ref<Image> addIcon(TexturePtr texture, double size = 16);

    Ref<Scale9Image> face;
    Ref<TextField> tfLabel;
};

extern template class FacedButton<ExSpriteButton>;
extern template class FacedButton<CancelButton>;
extern template class FacedButton<SpriteButtonES>;

/// `make<TextButton>(ButtonFace::YELLOW, "買う", 110, 32)`
using TextButton = FacedButton<ExSpriteButton>;
/// For scrolling lists.
using TextButtonES = FacedButton<SpriteButtonES>;

/// Blue, with the cancel sound, and pushed by the back key too.
class CancelTextButton : public FacedButton<CancelButton> {
public:
    CancelTextButton(const std::string& label, double width, double height, double fontSize = 13);
};

}  // namespace game
