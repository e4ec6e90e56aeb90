#pragma once

#include "game/scenes/picker/SortOrder.h"
#include "game/view/ui/Buttons.h"

namespace game {

class TimerActor;

/// All tiles of a grid put their parts into the same containers, so that each kind is drawn in one batch.
struct MemberTileLayers {
    Ref<Sprite> imageContainerBehindChara;
    Ref<Sprite> charaContainer;
    Ref<Sprite> imageContainerFrontChara;
    Ref<Sprite> standardTextContainer;
    /// For names in the device font.
    Ref<Sprite> bitmapNameTextContainer;
};

struct MemberTileOptions {
    bool checked = false;
    /// A long press opens the creature's status.
    bool longPush = true;
    /// The order whose figure the tile shows; null shows the level.
    const SortOrder* sortOrder = nullptr;
    bool showBonusTime = false;
};

/// One creature of a picker. Only its frame is its child: the other parts lie in the grid's layers and follow it.
class ChoiceMemberButton : public SpriteButtonES {
public:
    static constexpr double WIDTH = 94;
    static constexpr double HEIGHT = 70;

    ChoiceMemberButton(MemberPtr creature, const MemberTileOptions& options);

    /// Once, when the tile stands in its cell.
    void initialize(const MemberTileLayers& layers);
    /// After the creature's level has changed.
    void refresh();
    void dispose() override;

    bool checked() const { return _checked; }
    /// With the sound of a check box.
    void setChecked(bool checked);
    void initializeCheck(bool checked);

    // The note along the bottom edge.
    void addAlertTextField(const std::string& text, std::uint32_t color, Ref<Image> icon = nullptr);
    void setAlertText(const std::string& text, std::uint32_t color) { addAlertTextField(text, color); }
    void removeAlertTextField();

    const MemberPtr member;
    // As they were when the tile was made.
    const bool isPartyMember;
    const bool isSupporter;
    const bool isWorkingTreasureBox;
    const bool showOpenTreasureBoxBonusTime;
    /// Set before `initialize`: the base of a fusion knows this creature's job.
    bool isValidKnowledge = false;

    Ref<TextField> labelLevel;
    Ref<TextField> tfLevel;
    // Null while there is none.
    Ref<TextField> tfAlert;
    Ref<Image> iconAlert;

private:
    template <class T>
    Ref<T> addPart(Ref<T> part, Sprite* layer, Point place);
    void removePart(DisplayObject* part);

    SortOrder::Key sortKey() const { return _options.sortOrder ? _options.sortOrder->key : SortOrder::Key::LEVEL; }
    void addBackdrop();
    void addName();
    void addFigure();
    void addStatusNote();
    void addSortFigure();
    void refreshFavoStar();
    void showCheck(bool checked, Point firstPlace);

    void startLongPush();
    void stopLongPush();
    void onLongPush();

    const MemberTileOptions _options;
    MemberTileLayers _layers;
    Ref<Image> _backdrop;
    Ref<Image> _checkMark;
    Ref<Image> _favoStar;
    WeakRef<TimerActor> _longPushTimer;
    bool _checked = false;
};

/// The tile that empties a slot.
class RemoveFromPartyButton : public SpriteButtonES {
public:
    RemoveFromPartyButton();

    Ref<Scale9Image> action_button_bg_gray;
};

}  // namespace game
