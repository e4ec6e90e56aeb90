#pragma once

#include "game/view/party/EditSupporterDisplayView.h"
#include "game/view/stage/StageInfoWindow.h"

namespace game {

/// The layout of the spot panel: the spot, the party, and the buttons that start the adventure.
class ReadyAdventureSceneView : public Sprite {
public:
    explicit ReadyAdventureSceneView(const SpotPtr& spot);

    /// Beside the start button, which then resumes on that floor.
    void showRestartButton(int floorNumber);
    void showSupporterButton(bool isAllowed);

    Ref<StageInfoWindow> StageInfoWinView_;
    std::vector<Ref<PartyMemberComponentAtReadyScene>> memberComponent;
    Ref<EditSupporterButton> EditSupporterButton_;
    Ref<TextField> tfAlert;
    Ref<TextButton> ButtonStartAdventure_;
    Ref<TextButton> ButtonReStart1f_;

private:
    void addParty();
};

}  // namespace game
