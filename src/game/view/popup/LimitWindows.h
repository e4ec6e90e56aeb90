#pragma once

#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// A wide yellow button with the price or the video mark before its label.
class RaiseLimitButton : public TextButton {
public:
    RaiseLimitButton(const std::string& label, TexturePtr icon, double width, double height);
};

/// The alert that a limit is reached. Its step fills, enables and wires it.
class AlertOverLimitWindowView : public FramedWindow {
public:
    Ref<TextField> tfaHasNum;
    Ref<TextField> tfMessage;
    Ref<RaiseLimitButton> AddWakuButton_;
    Ref<TextField> tfAlertCrystal;
    Ref<RaiseLimitButton> AddWakuByMovieButton_;
    Ref<TextField> tfAlert;
    const Ref<MiniButtonCancel2> MiniButtonCancel2_ = make<MiniButtonCancel2>();
    Ref<TextButton> makeRoomButton;

protected:
    struct Texts {
        const char* header;
        const char* message;
        const char* raiseByCrystal;
        const char* makeRoom;
    };

    AlertOverLimitWindowView(double height, const Texts& texts);
};

class AlertOverMemberLimitWindowView : public AlertOverLimitWindowView {
public:
    AlertOverMemberLimitWindowView();
};

class AlertOverItemLimitWindowView : public AlertOverLimitWindowView {
public:
    AlertOverItemLimitWindowView();
};

/// A limit and the crystals, before and after a purchase.
class AddLimitWindowView : public FramedWindow {
public:
    Ref<TextField> tfLimitNum;
    Ref<Image> icon_crystal;
    Ref<TextField> tfCrystalNum;
    const Ref<MiniButtonCancel> MiniButtonCancel_ = make<MiniButtonCancel>();
    Ref<RaiseLimitButton> AddButton_;
    Ref<TextField> tfAlert;

protected:
    AddLimitWindowView(const std::string& header, const std::string& question);

    void fill(int limit, int step, int cost);
};

class AddMemberLimitWindow : public AddLimitWindowView {
public:
    AddMemberLimitWindow(int step, int cost);
};

class AddItemLimitWindow : public AddLimitWindowView {
public:
    AddItemLimitWindow(int step, int cost);
};

}  // namespace game
