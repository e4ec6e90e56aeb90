/*
 * Fills one scroll list with main stages, then towns, then sub-stages, and opens a popup with a
 * spot's details when its row is tapped. Each section appends at the list's running nextY, so the
 * order of the calls in initialize() is the order on screen. Captions and rows alike are also kept
 * in _rows, through which the scroll handler hides those outside the view.
 */
#include "game/scenes/menu/StageStatusScene.h"

#include "game/display/DravoniFadeTransition.h"
#include "game/model/flag/FlagId.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/SubStageType.h"
#include "game/service/MasterService.h"
#include "game/task/stage/ShowMissionTask.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/TransparentTouchQuadES.h"
#include "game/view/stage/StageInfoWindow.h"
#include "game/view/ui/Cells.h"
#include "game/view/ui/DetailOverlay.h"
#include "game/view/ui/Headers.h"

namespace game {
namespace {

constexpr double SPOT_ROW_PITCH = 22;
constexpr double SECTION_GAP = 20;

/// Area by area, in the order in which the story passes them.
const std::vector<int> MAIN_STAGE_IDS[] = {
    {1, 2, 3, 4, 5},
    {6, 7, 8, 9, 11, 10, 12},
    {13, 14, 15, 16, 17, 18, 20, 19, 21},
    {22, 23, 24, 25, 28, 26, 27, 29, 30, 31, 32, 33},
    {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51},
    {106, 107, 108, 109, 110, 111, 112, 113},
    {125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136},
};

// The entry of CLEAR_SPOT_MEEFA must stay first, because addTowns() puts the section's caption in
// front of that one.
constexpr std::pair<int, const char*> TOWNS_BY_FLAG[] = {
    {FlagId::CLEAR_SPOT_MEEFA, "ミーファの村"},   {FlagId::CLEAR_SPOT_CHLOE, "クロエの屋敷"},
    {FlagId::CLEAR_SPOT_TADAN, "タダンの町"},     {FlagId::CLEAR_SPOT_RUDE, "ケーウの町"},
    {FlagId::CLEAR_SPOT_MONSTIL, "モンスティル"}, {FlagId::CLEAR_SPOT_RAGADAN, "ラガダーンの村"},
};

/// A sub-stage has no place on the world map, and gets a spot of its own.
SpotPtr spotOfStage(const Stage& stage) {
    if (SpotPtr spot = $master().getSpotByStageId(stage.id)) return spot;
    return std::make_shared<Spot>(Spot{.stageId = stage.id});
}

void showSpotPopup(const SpotPtr& spot) {
    const auto overlay = DetailOverlay::open(DetailOverlay::BackKey::IGNORED);
    const double y = (ScreenResolutionUtil::drawableArea().height - 115) / 2;
    $(make<StageInfoWindow>(spot)).pos(5, y - 15).addTo(overlay);
    $(make<ReturnButton>()).pos(10, y + 110).onPush(overlay.get(), &DetailOverlay::close).addTo(overlay);
}

}  // namespace

void StageStatusScene::initialize() {
    _list = addChild(make<ScrollList>(GlobalHeader::areaBelow()));
    _list->nextY = 8;
    addMainStages();
    addTowns();
    addSubStages();
    // Set once all rows are in; the extra 100 lets the last ones scroll clear of the return
    // button, which lies over the list.
    _list->contentHeight = _list->nextY + 100;
    _list->signals().scroll.add(this, &StageStatusScene::hideRowsOutOfSight);
    // The handler runs on scrolling, so the first view needs a call of its own.
    hideRowsOutOfSight();

    $(make<ReturnButton>())
        .pos(12, ScreenResolutionUtil::bottomY() - 80)
        .onPush([] { $o()->container()->popScene(make<DravoniFadeTransition>(0.3, 0, 0.2)); })
        .addTo(this);
}

/// Up to the first one that has never been cleared.
void StageStatusScene::addMainStages() {
    int area = 0;
    for (const std::vector<int>& stageIds : MAIN_STAGE_IDS) {
        addCaption(fmt::format("エリア{}", ++area));
        // The check adds rows as it goes: all_of stops at the first stage not cleared, after its
        // row is in. With 1 to 3 cleared and 4 not, rows 1 to 4 appear, 5 does not, and the return
        // below keeps the second area out. Each id must exist in the master data, for the result
        // is dereferenced.
        const bool isAreaCleared = std::ranges::all_of(stageIds, [this](int id) {
            const Stage& stage = *$master().getStageById(id);
            addStageRow(stage);
            return stage.isCleared();
        });
        _list->nextY += SECTION_GAP;
        if (!isAreaCleared) return;
    }
}

void StageStatusScene::addTowns() {
    for (const auto& [flag, name] : TOWNS_BY_FLAG) {
        if (!UserData::current().gflags.get(flag)) continue;
        if (flag == FlagId::CLEAR_SPOT_MEEFA) addCaption("町・村");
        addSpotRow($master().getSpotByTownName(name), name, 108, 210);
    }
    _list->nextY += SECTION_GAP;
}

void StageStatusScene::addSubStages() {
    for (const SubStageType* type : SubStageTypeHolder::getAviableStageTypes()) {
        if (type->stageTag == "monster_hunt" || type->stageTag == "training_load") continue;
        addCaption(type->name);
        for (const Stage* stage : $master().getStage(type->stageTag)) addStageRow(*stage);
        _list->nextY += SECTION_GAP;
    }
}

void StageStatusScene::addCaption(const std::string& text) {
    _rows.push_back(_list->addRow(make<CaptionBar>(text), CaptionBar::HEIGHT, 0));
}

void StageStatusScene::addStageRow(const Stage& stage) {
    // Stars start at 240 and are 16 wide, so three end at 288; the wider touch area reaches 10 +
    // 280 = 290 to take them in.
    const auto row = addSpotRow(spotOfStage(stage), stage.shortName, 50, stage.missions.empty() ? 210 : 280);
    const auto clearMark = $t(Atlas_component_new::label_clear0000()).pos(60, 4).untouchable().addTo(row);
    if (!stage.isCleared()) clearMark->setColor(0x333333);

    std::vector<Ref<Image>> stars;
    for (std::size_t i = 0; i < stage.missions.size(); ++i)
        stars.push_back($icon(Atlas_component_new::icon_star0000(), 16).x(240 + 16 * i).untouchable().addTo(row));
    ShowMissionTask::refreshClearStar(stars, stage.missions);
}

// Marks and stars that addStageRow() lays over the row are untouchable, so that taps reach the
// touch quad beneath.
Ref<Sprite> StageStatusScene::addSpotRow(const SpotPtr& spot, const std::string& name, double nameWidth,
                                         double touchWidth) {
    const auto row = _rows.emplace_back(_list->addRow(make<Sprite>(), SPOT_ROW_PITCH, 0));
    $quad(320, SPOT_ROW_PITCH - 1, 0x000000).y(-1).alpha(0.35).untouchable().addTo(row);
    $cell(name, 8, 0, nameWidth, 12).addTo(row);
    $(TreasureStatusDisplay::create(spot, /*withTouch=*/false)).pos(120, 4).addTo(row);
    // The handler shares ownership of the spot, which may have no other owner when spotOfStage()
    // has just made it.
    $(make<TransparentTouchQuadES>(touchWidth, 20)).x(10).onPush([spot] { showSpotPopup(spot); }).addTo(row);
    return row;
}

// A row stays visible while it touches the view. With the view from 100 to 400, a row at 78 passes
// (78 + 22 = 100), while rows at 77 and 401 are hidden.
void StageStatusScene::hideRowsOutOfSight() {
    const double top = _list->verticalScrollPosition();
    for (const auto& row : _rows)
        row->setVisible(top <= row->y() + SPOT_ROW_PITCH && row->y() <= top + _list->height());
}

}  // namespace game
