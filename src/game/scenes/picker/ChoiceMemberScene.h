#pragma once

#include <span>

#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/scenes/picker/ChoiceMemberButton.h"
#include "game/scenes/picker/ChoiceMemberHeader.h"
#include "game/view/ui/ScrollList.h"

namespace game {

/// The grid on which the player picks a creature. It reports the choice and stays: closing it is up to its caller.
///     const auto picker = make<ChoiceMemberScene>(members, "ベースを選択");
///     picker->allowFavo = true;
///     picker->sigChoiced.add(this, &FusionMenu::onBaseChosen);
///     $o()->container()->pushScene(SceneProvider::fromInstance(picker), transition);
class ChoiceMemberScene : public RpgVelquinBaseScene {
public:
    /// Without a back button the back key does nothing either.
    ChoiceMemberScene(MemberList candidates, std::string heading, bool withRemoveButton = false,
                      bool lockedJobsToo = false, bool withBackButton = true);

    /// A subclass calls this first.
    void initialize() override;
    bool globalTabVisible() const override { return false; }
    bool globalBgVisible() const override { return true; }
    bool enableBackKey() const override { return needBackButton; }

    /// Hides the cells that are out of view.
    void refreshObjectVisible();
    /// After the level of the creature chosen last has changed.
    void refreshLastPushButton();

    /// In the order of the tiles.
    MemberList members;
    bool needBackButton;

    // Who may be chosen. They are read at each tap.
    bool allowLockJob;
    bool allowLockMember = false;
    bool allowFavo = false;
    bool allowPartyMember = false;
    bool allowSupporter = false;
    bool allowTreasureBoxWoker = false;
    bool allowMaterialJob = true;

    /// During the strengthen tutorial a finger then points at the party's leader.
    bool fromSelectGattaiTypeScene = false;
    /// Of the back button; a slide unless set.
    Ref<ISceneTransition> returnTransition;

    const SortOrder* currentSortOrder = SortOrder::LEVEL_DESCENT;
    MemberPtr choicedMember;
    bool pushedRemoveButton = false;
    WeakRef<ChoiceMemberButton> lastChoicedButton;

    /// With null for the remove tile.
    Signal<MemberPtr> sigChoiced;
    Signal<> sigStartReturn;
    Signal<> sigCompleteReturn;

protected:
    static constexpr double COMPONENT_WIDTH = ChoiceMemberButton::WIDTH;
    static constexpr double COMPONENT_WIDTH_GAP = 10;
    static constexpr double COMPONENT_HEIGHT = 86;

    enum class Refusal { LOCKED_JOB, LOCKED_MEMBER, FAVO, PARTY_MEMBER, SUPPORTER, TREASURE_BOX_WORKER, MATERIAL_JOB };

    // ---- The steps that subclasses replace or extend

    /// Takes up the order that the player chose last.
    virtual void sort();
    virtual void sortMember(const SortOrder* order);
    virtual void onSort(const SortOrder* order);
    virtual int headerHeight() const { return 35; }
    /// Sets `header`.
    virtual void addHeader();
    virtual void addNaviButton();
    virtual void onReturnPushed();
    /// Builds every cell anew, from `members`.
    virtual void refreshMainSprite();
    virtual Ref<ChoiceMemberButton> createButton(const MemberPtr& member);
    virtual void initializeButton(ChoiceMemberButton* button);
    /// A tile has been pushed.
    virtual void onChoice(ChoiceMemberButton* button);
    /// Between an accepted tap and the result; false drops the choice.
    virtual Future<bool> processAfterChoice(MemberPtr member);
    virtual bool showDetailByLongPush() const { return true; }
    /// At every activation.
    virtual void refreshFinger();

    /// Tells the player the first of these reasons that holds, if any does.
    bool refuses(const ChoiceMemberButton& button, std::span<const Refusal> reasons) const;
    /// Null while a header of another kind is shown.
    ChoiceMemberHeader* standardHeader() const { return as<ChoiceMemberHeader>(header); }
    void showFinger(DisplayObjectContainer* parent, Point place, double degrees = 0);
    void pointAt(const ChoiceMemberButton& tile);

    std::string title;
    bool needRemoveButton;
    /// What scrolls.
    Ref<Sprite> mainSprite;
    /// The remove tile, if any, and then the members' tiles.
    std::vector<Ref<SpriteButton>> objects;
    Ref<Sprite> header;
    Ref<Image> finger;
    /// The tiles of the strengthen tutorial's materials, while that runs.
    std::vector<Ref<ChoiceMemberButton>> materialButtons;

private:
    void addCell(SpriteButton* cell);
    void noteTutorialTile(ChoiceMemberButton* tile);
    Future<> confirmChoice(Ref<ChoiceMemberButton> button);
    void onRemovePushed();

    Ref<ScrollList> _scrollContainer;
    Ref<Sprite> _buttonContainer;
    MemberTileLayers _layers;
    /// Of the party's leader, during the strengthen tutorial.
    WeakRef<ChoiceMemberButton> _mainMemberTile;
};

}  // namespace game
