#pragma once

#include "game/assets/Atlases.h"
#include "game/view/ui/FacedButton.h"

namespace game {

// ---- Blue buttons. All but ReturnButtonShortFix2 answer the back key.

class BlueBackButton : public FacedButton<CancelButton> {
public:
    const Ref<Scale9Image> action_button_bg_blue = face;

protected:
    BlueBackButton(const std::string& label, const Rectangle& area, double fontSize = 13)
        : FacedButton(ButtonFace::BLUE, label, area, fontSize) {}
};

/// The wide one, which is centred on the screen at x 10.
class ReturnButton : public BlueBackButton {
public:
    ReturnButton();

    Ref<Quad> quad_touchable_area;
};

/// With the cancel sound.
class ReturnButtonFix : public ReturnButton {
public:
    explicit ReturnButtonFix(const std::string& label = "戻る");
};

class ReturnButtonShort : public BlueBackButton {
public:
    ReturnButtonShort();
};

/// With the cancel sound.
class ReturnButtonShortFx : public ReturnButtonShort {
public:
    ReturnButtonShortFx();
};

/// With the cancel sound, and with wider bounds.
class ReturnButtonShortFix2 : public TextButton {
public:
    ReturnButtonShortFix2();

    const Ref<Scale9Image> action_button_bg_blue = face;
    Ref<Quad> quad_touch_area;
};

class MiniButtonCancel2 : public BlueBackButton {
public:
    MiniButtonCancel2() : BlueBackButton("キャンセル", {1.325, 1.55, 110, 32.5}, 12) {}
};

/// For small confirmation windows, with the cancel sound.
class MiniButtonCancel : public CancelTextButton {
public:
    MiniButtonCancel() : CancelTextButton("キャンセル", 90, 27, 11) {}

    const Ref<Scale9Image> action_button_bg_blue = face;
};

// ---- Yellow buttons

class TextNaviButtonShort : public TextButton {
public:
    explicit TextNaviButtonShort(const std::string& label = "てきすと");

    const Ref<Scale9Image> action_button_bg_yellow = face;
};

class ShortOkButton : public TextNaviButtonShort {
public:
    ShortOkButton() : TextNaviButtonShort("OK") {}
};

/// The partner of MiniButtonCancel2.
class ShortOkButton2 : public TextButton {
public:
    explicit ShortOkButton2(const std::string& label = "OK", double fontSize = 13)
        : TextButton(ButtonFace::YELLOW, label, {1.325, 1.55, 110, 32.5}, fontSize) {}

    const Ref<Scale9Image> action_button_bg_yellow = face;
};

/// The small "+" beside the count of creatures.
class MaxLevelUpButton : public TextButton {
public:
    MaxLevelUpButton();

    const Ref<Scale9Image> action_button_bg_yellow = face;
    const Ref<TextField> tfMaxLevel = tfLabel;
    Ref<Quad> quad_touchable_area;
};

// ---- Grey buttons

class SmallTextButton : public TextButton {
public:
    explicit SmallTextButton(const std::string& label = "あいうえお")
        : TextButton(ButtonFace::GRAY, label, 80, 27, 12) {}

    const Ref<Scale9Image> action_button_bg_gray = face;
};

/// It answers the back key.
class cancelLockingButton : public FacedButton<CancelButton> {
public:
    cancelLockingButton() : FacedButton(ButtonFace::GRAY, "中止する", 100, 35, 12) {}
};

class DetailInfoSmallButton : public TextButton {
public:
    DetailInfoSmallButton();

    const Ref<Scale9Image> gray_button = face;
    Ref<Quad> quad_レイヤー2;
};

/// A row of the hint lists. Its owner hides the video mark once the hint is unlocked.
class HintListButton : public TextButtonES {
public:
    HintListButton();

    const Ref<Scale9Image> action_button_bg_gray = face;
    Ref<Image> icon_movie_without_text;
};

class NextButton : public ExSpriteButton {
public:
    NextButton();

    Ref<Scale9Image> action_button_bg_gray;
    Ref<Image> simple_arrow;
    Ref<Quad> quad_レイヤー2;
};

class PrevButton : public NextButton {
public:
    PrevButton() { $(simple_arrow).rotation(180).pos(34.275, 25.65); }
};

/// The field's footer holds the captions of these four, and binds each to its button.
class MapFooterButton : public ExSpriteButton {
public:
    const Ref<Scale9Image> action_button_bg_gray = $face(ButtonFace::GRAY, 71, 27).addTo(upSprite());

protected:
    Ref<Image> addIcon(std::string_view frame, const Rectangle& area);
};

class MapFooterItemButton : public MapFooterButton {
public:
    const Ref<Image> icon_item = addIcon("icon_item0000", {5, 6.5, 14, 14});
};

class MapFooterMapButton : public MapFooterButton {
public:
    const Ref<Image> icon_map = addIcon("icon_map0000", {7.75, 6.25, 15, 15});
};

class MapFooterStageButton : public MapFooterButton {
public:
    const Ref<Image> icon_sword = addIcon("icon_sword0000", {6, 6.5, 15.3, 15.325});
};

class MapFooterEtcButton : public MapFooterButton {
public:
    const Ref<Image> icon_log = addIcon("icon_log0000", {8.25, 6, 15, 15});
};

// ---- Picture buttons

/// Its owner writes the name of the present order into `tfType`.
class SortButton : public ExSpriteButton {
public:
    SortButton();

    Ref<Image> card_ui_small;
    Ref<TextField> label;
    Ref<TextField> tfType;
};

/// The picture book, over the number of jobs got and their total.
class ZukanButton : public ExSpriteButton {
public:
    ZukanButton();

    Ref<Image> icon_zukan;
    Ref<TextField> tfCur;
    Ref<TextField> tfSlash;
    Ref<TextField> tfMax;
};

/// The plus behind a balance of crystals.
class GetCrystalButton : public ExSpriteButton {
public:
    GetCrystalButton();

    Ref<Scale9Image> action_button_bg_blue;
    Ref<Image> char_plus;
    Ref<Quad> quad_touch;
};

/// An empty icon frame. Its owner puts a picture on `upSprite()`.
class BlankIconBgButton : public ExSpriteButton {
public:
    const Ref<Image> IconBg = $t(Atlas_component_new::IconBg0000()).size(44, 43.925).addTo(upSprite());
};

// ---- Invisible buttons

template <class Base>
class InvisibleButton : public Base {
public:
    InvisibleButton(double width, double height) : quad_touchable_area($area(width, height).addTo(this->upSprite())) {}

    const Ref<Quad> quad_touchable_area;
};

using TransparentSpriteButton = InvisibleButton<SpriteButton>;
using TransparentSpriteButtonES = InvisibleButton<SpriteButtonES>;

class TransparentAreaButton : public TransparentSpriteButton {
public:
    TransparentAreaButton() : TransparentSpriteButton(60, 60) {}
};

}  // namespace game
