#pragma once

#include "game/view/ui/Gauges.h"
#include "kestrun/display/button/SpriteButtonES.h"

namespace game {

/// A wide entry of the fusion menu: a caption behind its icons, over a line or three of explanation.
class FusionMenuButton : public SpriteButtonES {
public:
    static constexpr double WIDTH = 279.2;

    FusionMenuButton(const std::string& caption, const std::string& explanation, double height = 54,
                     const std::vector<TexturePtr>& icons = {});

    /// Disables it under a padlock.
    void lock();

    Ref<Scale9Image> face;
};

class SelectGattaiTypeSceneView : public Sprite {
public:
    static constexpr double HEIGHT = 464;

    SelectGattaiTypeSceneView();

    Ref<FusionMenuButton> MemberListButton_;
    Ref<FusionMenuButton> StrengthenButton_;
    Ref<FusionMenuButton> EvolutionButton_;
    Ref<FusionMenuButton> SellMemberButton_;
    Ref<FusionMenuButton> ItemStrengthenButton_;
    Ref<FusionMenuButton> DisassembleMemberButton_;
    Ref<FusionMenuButton> BookToSeedButton_;
    /// At the strengthen entry.
    Ref<Image> finger;
};

/// How many of the high-class jobs have been evolved into, of all that the hero and the sage need.
class HighClassJobGauge : public Sprite {
public:
    HighClassJobGauge(int doneEvolutionNum, const std::string& progress);
};

class HighClassJobButton : public SpriteButtonES {
public:
    explicit HighClassJobButton(int doneEvolutionNum);
};

class SendToTownButton : public FusionMenuButton {
public:
    /// The next goal may be empty.
    explicit SendToTownButton(const std::string& nextMokuhyo);
};

}  // namespace game
