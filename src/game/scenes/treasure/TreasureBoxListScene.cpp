/*
 * Lists the player's boxes as tiles and sends a push on one either to the opening show or to the
 * box's own scene. `rebuild` throws the tiles away and makes them anew from the user data, so a
 * tile never has to be updated in place. It runs at the start, on each activation and when another
 * scene gives way to this one. `addTile` places every tile by the running `_tileCount`, so the
 * order of the calls is the order on screen.
 */
#include "game/display/DravoniFadeTransition.h"
#include "game/model/flag/TutorialStatus.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/treasure/OpenTreasureBoxScene.h"
#include "game/scenes/treasure/TreasureBoxHelper.h"
#include "game/scenes/treasure/TreasureBoxScene.h"
#include "game/scenes/treasure/TreasureTile.h"
#include "game/service/UserDataService.h"
#include "game/service/treasure/TreasureBoxService.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/BobbingFinger.h"
#include "game/view/ui/SceneReturnButton.h"

namespace game {

/// Every box that the player owns: those that can be opened, those being unlocked, and the closed ones.
class TreasureBoxListScene : public RpgVelquinBaseScene {
public:
    bool globalTabVisible() const override { return false; }
    bool globalHeaderVisible() const override { return true; }
    bool globalBgVisible() const override { return true; }

    void initialize() override {
        _list = addChild(make<ScrollList>(GlobalHeader::areaBelow()));
        rebuild();
        addReturnButton(this, make<DravoniFadeTransition>(0.3, 0.01, 0.2));
        // A box may have been started, cancelled or opened in the scene above, so the tiles are
        // made anew when that scene yields to this one.
        $o()->container()->sigSceneInactive.add(this, [this](Scene*, Scene* next) {
            if (next == this) rebuild();
        });
    }

    void active() override {
        // Must come before the finger is considered, as it sets `_tileCount`.
        rebuild();
        const bool isTutorial = TutorialStatus::current().treasureBox;
        // The finger needs a first tile to point at. It is made once and afterwards only shown or
        // hidden; being a child of the scene and not of the list, it outlives `_list->clear()`.
        if (isTutorial && !_finger && _tileCount > 0)
            _finger = addChild(make<BobbingFinger>(70, _list->y() + LIST_TOP + 34, BobbingFinger::DOWN));
        if (_finger) _finger->setVisible(isTutorial);
    }

private:
    static constexpr double LIST_TOP = 15;
    /// The list scrolls on to a blank square this far below the top of its last tile.
    static constexpr double SPACER_TOP = 20;
    static constexpr double SPACER_HEIGHT = 50;

    void rebuild() {
        // Read before the list is emptied and put back once it is full again, so a rebuild does
        // not throw the player back to the top.
        const double scrolled = _list->verticalScrollPosition();
        _list->clear();
        _tileCount = 0;
        // Holds for an empty list; `addTile` overwrites it with each tile.
        _list->nextY = SPACER_TOP + SPACER_HEIGHT;
        const UserData& record = UserData::current();
        for (const TreasureBoxPtr& box : record.unlockedTreasureBoxes()) {
            TreasureTile* tile = addTile(box, box->itemInfo(), ButtonFace::YELLOW);
            // There is no clock icon on these tiles, so the note starts 12 units further left than
            // a time would.
            tile->tfTime = tile->addNote("開けられます", TreasureTile::TIME_X - 12, 110);
        }
        for (const TreasureBoxPtr& box : record.unlockingTreasureBoxes()) addUnlocking(box);
        for (const TreasureBoxItemPtr& item : record.treasureBoxItems) addClosed(item);
        _list->setVerticalScrollPosition(scrolled);
    }

    void addUnlocking(const TreasureBoxPtr& box) {
        TreasureTile* tile = addTile(box, box->itemInfo(), ButtonFace::DARK);
        addTime(*tile, TreasureBoxHelper::restTimeText(*box), 90);
        // The name gives way to the note beside it, shrinking to fit.
        tile->tfName->setWidth(47);
        constexpr double WORKING_WIDTH = 80;
        // The dark face's frame line runs 1 to 2 units inside the tile's edge, and the last stroke of す reaches a
        // little past the end of its text: this keeps 2 units of the face between them.
        constexpr double FRAME_GUTTER = 5;
        // The field is 80 wide and ends at the tile's right edge; with the margin its text ends 5
        // units short of it. Here `tfHitogataNum` holds this note, while on a closed box it holds
        // a number.
        tile->tfHitogataNum = $label("開けています", WORKING_WIDTH, 17, 9)
                                  .color(UiColors::STRONG_TEXT_COLOR)
                                  .right()
                                  .middle()
                                  .sideMargin(FRAME_GUTTER)
                                  .pos(TreasureTile::WIDTH - WORKING_WIDTH, 5)
                                  .addTo(tile->upSprite());
    }

    void addClosed(const TreasureBoxItemPtr& item) {
        TreasureTile* tile = addTile(item, item->info(), ButtonFace::GRAY);
        // A closed box has no end time yet, so this is the full time it takes, not a remaining
        // one.
        addTime(*tile, DisplayStringUtil::time(item->info()->openMin));
        $(TreasureBoxHelper::createThiefIcon()).pos(112, TreasureTile::NOTE_Y).addTo(tile->upSprite());
        tile->tfHitogataNum = tile->addNote(std::to_string(item->info()->needHitogataNum), 126);
    }

    static void addTime(TreasureTile& tile, const std::string& time, double width = 0) {
        tile.icon_time = $icon(Atlas_component_new::icon_time0000(), 11)
                             .pos(TreasureTile::TEXT_X, TreasureTile::NOTE_Y + 1)
                             .addTo(tile.upSprite());
        tile.tfTime = tile.addNote(time, TreasureTile::TIME_X, width);
    }

    TreasureTile* addTile(AnyTreasureBox box, const ItemInfoTreasureBox* info, ButtonFace face) {
        // The count is raised after use, so the first tile gets index 0.
        const Point position = TreasureTile::positionOf(_tileCount++, LIST_TOP);
        // Set from this tile's top, not added up: a tile at y 15 puts the value at 85, and the
        // last tile decides.
        _list->nextY = position.y + SPACER_TOP + SPACER_HEIGHT;
        return $(make<TreasureTile>(info, face)).point(position).onPush([box] { onPushBox(box); }).addTo(_list);
    }

    static void onPushBox(const AnyTreasureBox& box) {
        const auto* working = std::get_if<TreasureBoxPtr>(&box);
        // Asked at the push, not when the tile was made: a box whose time has run out since then
        // opens at once. The show gets no bundle, so it loads its own, and it pops only itself,
        // which leads back to this list.
        if (working && (*working)->isUnlocked()) return OpenTreasureBoxScene::present({$treasureBox().open(*working)});
        $o()->container()->pushScene<TreasureBoxScene>(SlideTransition::rightToLeft(0.3), box);
    }

    Ref<ScrollList> _list;
    int _tileCount = 0;
    Ref<BobbingFinger> _finger;
};

Scenes::Provider Scenes::treasureBoxList() {
    // The class is declared in this source alone, so other scenes reach the list through this
    // provider.
    return SceneProvider::fromClass<TreasureBoxListScene>();
}

}  // namespace game
