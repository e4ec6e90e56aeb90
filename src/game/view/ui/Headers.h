#pragma once

#include "game/ui/UiColors.h"
#include "game/view/ui/Buttons.h"

namespace game {

/// The light strip across the top of a list. Touches fall through it until its owner makes `quad_fill` touchable.
class HeaderBg : public Sprite {
public:
    /// For white texts.
    void darken();

    const Ref<Quad> quad_shadow2 = $quad(320, 1, 0x424242).alpha(76.0 / 255).y(37).untouchable().addTo(this);
    const Ref<Quad> quad_shadow1 = $quad(320, 1, 0x000000).alpha(0.6).y(36).untouchable().addTo(this);
    const Ref<Quad> quad_fill = $quad(320, 35, 0xDDDDDD).untouchable().addTo(this);
    const Ref<Quad> quad_hilight = $quad(320, 1, 0xFFFFFF).y(34).untouchable().addTo(this);
    const Ref<Quad> quad_border = $quad(320, 1, 0x666666).y(35).untouchable().addTo(this);
};

/// The title across the top of a scene that has no global header. It stands at the screen's top edge.
class HintHeaderView : public Sprite {
public:
    static constexpr int HEIGHT = 25;

    explicit HintHeaderView(const std::string& title = "ヒント");

    const Ref<HeaderBg> HeaderBg_ = $(make<HeaderBg>()).y(-12).addTo(this);
    Ref<TextField> tfMessage;
};

class ReturnButtonFooter : public Sprite {
public:
    static constexpr int HEIGHT = 35;

    const Ref<Quad> quad_レイヤー2 = $quad(320, HEIGHT, 0x000000).untouchable().addTo(this);
    const Ref<ReturnButton> ReturnButton_ = $(make<ReturnButton>()).pos(12, 4).addTo(this);
};

/// The heading of a section of a hint page.
class HintCaption : public Sprite {
public:
    HintCaption();

    Ref<Quad> quad_レイヤー1;
    Ref<TextField> tfCaption;
};

/// The heading of a section of a list.
class CaptionBar : public Sprite {
public:
    /// From its top to that of what follows.
    static constexpr int HEIGHT = 21;

    explicit CaptionBar(const std::string& text = {});

    Ref<Quad> quad_bg;
    Ref<TextField> tfText;
};

/// How many creatures the player has and may have, with the button that raises the limit.
class MemberNumPart : public Sprite {
public:
    MemberNumPart();

    Ref<Quad> quad_レイヤー4;
    Ref<Quad> quad_レイヤー3;
    Ref<Quad> quad_レイヤー2;
    Ref<TextField> labelChara;
    Ref<TextField> tfCur;
    Ref<TextField> tfLimit;
    Ref<TextField> tfSlash;
    Ref<MaxLevelUpButton> MaxLevelUpButton_;
};

/// The strip of a list that can be sorted.
class SortHeaderView : public Sprite {
public:
    const Ref<HeaderBg> HeaderBg_ = addChild(make<HeaderBg>());
    const Ref<SortButton> SortButton_ = $(make<SortButton>()).pos(246.725, 2.5).addTo(this);
};

class ChoiceMemberHeaderView : public SortHeaderView {
public:
    const Ref<MemberNumPart> MemberNumPart_ = $(make<MemberNumPart>()).pos(11.25, 10.725).addTo(this);
};

/// Its owner inserts the experience meters below `labelLevel`, on the track `quad_guage_bg`.
class ChoiceStrengthenMaterialsHeaderView : public SortHeaderView {
public:
    ChoiceStrengthenMaterialsHeaderView();

    Ref<Quad> quad_guage_border3;
    Ref<Quad> quad_guage_border2;
    Ref<Quad> quad_guage_border1;
    Ref<Quad> quad_guage_bg;
    Ref<TextField> labelLevel;
    Ref<TextField> tfCurLevel;
    Ref<TextField> tfAfterLevel;
    Ref<TextField> tfLevel;
    Ref<TextField> nextExp;
    Ref<TextField> tfAddExp;
    Ref<TextField> tfMatomeBonus;
};

/// A count on the corner of a button.
class Badge : public Sprite {
public:
    explicit Badge(int count = 0);

    Ref<Image> badge_bg;
    Ref<TextField> tfNum;
};

}  // namespace game
