#pragma once

#include "game/model/member/Member.h"
#include "game/view/ui/Buttons.h"

namespace game {

/// A framed slot for one material creature.
class MaterialButton : public SpriteButton {
public:
    explicit MaterialButton(const std::string& textWhenBlank);

    /// Null empties it.
    void replaceChara(const MemberPtr& member);

private:
    Ref<TextField> _blankText;
    Ref<Sprite> _chara;
};

/// Lies over a creature's figure, which greys while it is held. A push opens the creature's status.
class PortraitButton : public TransparentSpriteButtonES {
public:
    PortraitButton(Image* figure, MemberPtr member);
};

}  // namespace game
