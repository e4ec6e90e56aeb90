#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/view/member/SectionedDetailView.h"
#include "game/view/ui/Buttons.h"
#include "orvel/async/Future.h"

namespace game {

/// All that there is to know about one creature, as it was when this was built.
class StatusDetailContent : public SectionedDetailView {
public:
    explicit StatusDetailContent(MemberPtr creature);

    /// Removing an individuality and sharing are not offered in a battle or on a field map.
    static bool enableRemoveIndividualityScene();

    void setVisible(bool visible) override;

    const MemberPtr member;
    Ref<TextField> tfName;
    Ref<Image> rankImage;
    /// Null below the level cap.
    Ref<TransparentSpriteButton> hintTouchArea;
    Signal<> sigPushLevelMaxHint;
    /// It hides itself while the screen that shares the creature is open.
    Signal<bool> sigChangeVisible;

private:
    void addKnowledge();
    void showStates();
    void showProgress();
    void addMaxLevelNote();
    void addFigure();
    void addIndividualities();
    void addOrigin();
    void addFavourite();
    void showFavourite();

    Ref<Image> _star;
    Ref<TextField> _tfFavourite;
};

}  // namespace game
