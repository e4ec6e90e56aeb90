/*
 * Declares a window that reports the player's choice through one signal per button and leaves
 * acting on it to its owner.
 */
#pragma once

#include "game/view/ui/FacedButton.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

class Stage;

/// The three ways on between two floors.
class IntermissionStageWindow : public FramedWindow {
public:
    IntermissionStageWindow(const Stage& stage, int floorIndex, int price);

    Signal<> sigReturnLandByCrystal;
    Signal<> sigReturnLandByAdMovie;
    Signal<> sigNextFloor;

private:
    void addSection(const std::string& heading, double y);
    // Pass a member as `signal`, since the button refers to it later.
    Ref<TextButton> addChoice(ButtonFace face, const std::string& label, double y, Signal<>& signal);
};

}  // namespace game
