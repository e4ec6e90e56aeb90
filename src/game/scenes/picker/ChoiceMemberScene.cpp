/*
 * Shows creatures in a scrolling grid and turns a tap into a reported choice. The saved order is
 * taken up first, then the tiles are built from the sorted members, and the header comes after
 * them. A tap passes the refusal checks and processAfterChoice before the result is stored and
 * sigChoiced goes out. Choosing another order sorts the members and builds all tiles anew. The way
 * back sends sigStartReturn, pops the scene and ends with sigCompleteReturn.
 */
#include "game/scenes/picker/ChoiceMemberScene.h"

#include "game/model/flag/TutorialStatus.h"
#include "game/model/job/JobHelper.h"
#include "game/model/member/Member.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/record/UserData.h"
#include "game/scenes/picker/LongPushHint.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/BobbingFinger.h"

namespace game {

namespace {

constexpr int GRID_COLUMNS = 3;
constexpr Point FIRST_CELL{9, 10};
/// Below the top of the last row, so that it can be scrolled clear of the buttons.
constexpr double GRID_END_ROOM = 200;
constexpr std::string_view TUTORIAL_MATERIALS[] = {"ルポルト", "ケスラム", "ミナボン"};

/// It outlasts the picker's place on the stack.
Future<> popPicker(Ref<ChoiceMemberScene> picker) {
    // The coroutine's own reference keeps the picker, and with it the signal, alive across both
    // waits.
    co_await $o()->container()->popScene(picker->returnTransition);
    co_await Futures::later();
    picker->sigCompleteReturn.dispatch();
}

}  // namespace

ChoiceMemberScene::ChoiceMemberScene(MemberList candidates, std::string heading, bool withRemoveButton,
                                     bool lockedJobsToo, bool withBackButton)
    : members(std::move(candidates)),
      needBackButton(withBackButton),
      allowLockJob(lockedJobsToo),
      title(std::move(heading)),
      needRemoveButton(withRemoveButton) {}

void ChoiceMemberScene::initialize() {
    const Rectangle area = ScreenResolutionUtil::drawableArea();
    _scrollContainer =
        make<ScrollList>(Rectangle::fromEdges(area.x, area.y + headerHeight(), area.right(), area.bottom()));
    mainSprite = addChild(_scrollContainer)->addChild(make<Sprite>());
    // Has to run before the tiles and the header are made: the tiles follow the sequence of
    // members, and both read currentSortOrder.
    sort();
    refreshMainSprite();
    if (showDetailByLongPush()) addChild(make<LongPushHint>(_scrollContainer, juggler()));
    addHeader();
    addNaviButton();

    _scrollContainer->signals().scroll.add(this, &ChoiceMemberScene::refreshObjectVisible);
    signals().addedToStage.add(this, &ChoiceMemberScene::refreshObjectVisible);
    // Activation builds a new finger where one is due, as the old one's tweens are removed on
    // deactivation.
    sigActive.add(this, [this] { refreshFinger(); });
    sigInactive.add(this, [this] { $o()->juggler()->removeTweens(finger); });
}

void ChoiceMemberScene::addHeader() {
    const auto strip = addChild(make<ChoiceMemberHeader>(title, currentSortOrder));
    strip->sigSort.add(this, &ChoiceMemberScene::onSort);
    header = strip;
}

// ---- The order

void ChoiceMemberScene::sort() {
    currentSortOrder = SortOrder::get(UserData::current().memberSortOrderId);
    sortMember(currentSortOrder);
}

void ChoiceMemberScene::sortMember(const SortOrder* order) {
    order->sort(members);
}

void ChoiceMemberScene::onSort(const SortOrder* order) {
    // The header reports the current order too when it is pushed again; that must not rebuild the
    // grid.
    if (order == currentSortOrder) return;
    sortMember(order);
    // Set before the rebuild, because createButton hands it to each tile to pick the figure shown.
    currentSortOrder = order;
    refreshMainSprite();
    // The new tiles have not been checked against the scroll position yet.
    refreshObjectVisible();
    // The finger hangs in mainSprite and was removed with the old cells.
    refreshFinger();
    UserData::current().memberSortOrderId = order->id;
}

// ---- The grid

void ChoiceMemberScene::refreshMainSprite() {
    mainSprite->removeChildren(0, -1, true);
    // addCell derives a cell's place from the size of this list, so it must be empty before the
    // first one.
    objects.clear();
    materialButtons.clear();
    _buttonContainer = mainSprite->addChild(make<Sprite>());
    // The layers lie above the tiles' frames and would otherwise catch the touches meant for them.
    const auto addLayer = [this] { return $(make<Sprite>()).untouchable().addTo(mainSprite); };
    // A braced list is evaluated from left to right, so the layers stack in the order of the
    // struct's fields, with the texts above the images.
    _layers = {addLayer(), addLayer(), addLayer(), addLayer(), addLayer()};

    if (needRemoveButton)
        addCell($(make<RemoveFromPartyButton>()).onPush(this, &ChoiceMemberScene::onRemovePushed).get());
    for (const MemberPtr& member : members) {
        const Ref<ChoiceMemberButton> tile = createButton(member);
        tile->sigPush.add(this, [this](SpriteButton* pushed) { onChoice(as<ChoiceMemberButton>(pushed)); });
        // The cell must be placed before initializeButton, which positions the tile's parts from
        // it.
        addCell(tile);
        initializeButton(tile);
        if (TutorialStatus::current().strengthen) noteTutorialTile(tile);
    }
    // Measured from the top of the last cell: four cells end in a row at y = 96, which makes 296.
    // An empty grid still gets 200.
    _scrollContainer->contentHeight = (objects.empty() ? 0 : objects.back()->y()) + GRID_END_ROOM;
}

void ChoiceMemberScene::addCell(SpriteButton* cell) {
    // The size before the push is the new cell's index: the fifth cell has index 4, so column 1
    // and row 1, and stands at (9 + 104, 10 + 86) = (113, 96). A remove tile takes index 0 and
    // moves the members on by one.
    const int column = static_cast<int>(objects.size()) % GRID_COLUMNS;
    const int row = static_cast<int>(objects.size()) / GRID_COLUMNS;
    const Point offset{(COMPONENT_WIDTH + COMPONENT_WIDTH_GAP) * column, COMPONENT_HEIGHT * row};
    objects.push_back($(cell).point(FIRST_CELL + offset).addTo(_buttonContainer));
}

Ref<ChoiceMemberButton> ChoiceMemberScene::createButton(const MemberPtr& member) {
    return make<ChoiceMemberButton>(
        member, MemberTileOptions{.longPush = showDetailByLongPush(), .sortOrder = currentSortOrder});
}

void ChoiceMemberScene::initializeButton(ChoiceMemberButton* button) {
    button->initialize(_layers);
}

void ChoiceMemberScene::refreshObjectVisible() {
    const double top = _scrollContainer->verticalScrollPosition();
    // Uses the height of the whole drawable area although the list starts below the header, so
    // cells stay visible a little past the lower edge.
    const double bottom = top + ScreenResolutionUtil::drawableArea().height;
    for (const auto& cell : objects) {
        // A cell counts as in view while any part of its 86 units touches the band, so one cut by
        // an edge stays visible.
        const bool isInView = top <= cell->y() + COMPONENT_HEIGHT && cell->y() <= bottom;
        if (cell->visible() != isInView) cell->setVisible(isInView);
    }
}

void ChoiceMemberScene::refreshLastPushButton() {
    if (lastChoicedButton) lastChoicedButton->refresh();
}

// ---- Choosing

bool ChoiceMemberScene::refuses(const ChoiceMemberButton& button, std::span<const Refusal> reasons) const {
    // Locks, favourites and the material job are asked of the member at the tap, whereas party,
    // supporter and treasure box states are those noted when the tile was made.
    const Member& member = *button.member;
    const auto toastIf = [](bool holds, const std::string& message) {
        if (holds) Toast::show(message, 1);
        return holds;
    };
    // The check shows its message and returns true in one go, and any_of stops there, so a tap
    // brings up one message at most. The order of the reasons decides which.
    return std::ranges::any_of(reasons, [&](Refusal reason) {
        switch (reason) {
            case Refusal::LOCKED_JOB:
                if (allowLockJob || !member.isLockedJob()) return false;
                JobHelper::showJobLockAlert(member.job);
                return true;
            case Refusal::LOCKED_MEMBER:
                if (allowLockMember || !member.isLockedMember()) return false;
                JobHelper::showLockedMemberAlert();
                return true;
            case Refusal::FAVO:
                return toastIf(!allowFavo && member.getFavo(), "お気に入り登録しているヒトガタは選べません");
            case Refusal::PARTY_MEMBER:
                return toastIf(!allowPartyMember && button.isPartyMember, "パーティー加入メンバーは選べません");
            case Refusal::SUPPORTER:
                return toastIf(!allowSupporter && button.isSupporter, "助っ人使用中のヒトガタは選べません");
            case Refusal::TREASURE_BOX_WORKER:
                return toastIf(!allowTreasureBoxWoker && button.isWorkingTreasureBox,
                               "宝箱をあけているヒトガタは選べません");
            case Refusal::MATERIAL_JOB:
                return toastIf(!allowMaterialJob && member.isMaterialJob(), "そざい専用のジョブは選べません");
        }
        return false;
    });
}

void ChoiceMemberScene::onChoice(ChoiceMemberButton* button) {
    using enum Refusal;
    constexpr Refusal REASONS[] = {LOCKED_JOB, LOCKED_MEMBER,       FAVO,        PARTY_MEMBER,
                                   SUPPORTER,  TREASURE_BOX_WORKER, MATERIAL_JOB};
    if (!refuses(*button, REASONS)) confirmChoice(button);
}

Future<bool> ChoiceMemberScene::processAfterChoice(MemberPtr /*member*/) {
    // Accepts at once; a subclass can put a question to the player here.
    return Futures::success(true);
}

Future<> ChoiceMemberScene::confirmChoice(Ref<ChoiceMemberButton> button) {
    // The wait may be long, so the button is held by a strong reference in case the grid is
    // rebuilt meanwhile. A dropped choice leaves the earlier result untouched.
    if (!co_await processAfterChoice(button->member)) co_return;
    lastChoicedButton = button;
    choicedMember = button->member;
    // Goes last, so that listeners already find the tile and the member in the fields.
    sigChoiced.dispatch(choicedMember);
}

void ChoiceMemberScene::onRemovePushed() {
    // choicedMember is null before any choice as well; this flag tells the two cases apart.
    pushedRemoveButton = true;
    choicedMember = nullptr;
    sigChoiced.dispatch(nullptr);
}

// ---- Going back

void ChoiceMemberScene::addNaviButton() {
    if (!needBackButton) return;
    $(make<ReturnButtonFix>())
        .pos(10, ScreenResolutionUtil::bottomY() - 35)
        .onPush(this, &ChoiceMemberScene::onReturnPushed)
        .addTo(this);
}

void ChoiceMemberScene::onReturnPushed() {
    sigStartReturn.dispatch();
    // Must be filled in before popPicker, which hands it to the container.
    if (!returnTransition) returnTransition = SlideTransition::leftToRight(0.3);
    popPicker(this);
}

// ---- The strengthen tutorial

void ChoiceMemberScene::noteTutorialTile(ChoiceMemberButton* tile) {
    if (MemberUtil::getPartyMemberIndex(*tile->member) == 0) _mainMemberTile = tile;
    // Materials are known by display name alone, so several creatures of one name are all listed.
    if (std::ranges::count(TUTORIAL_MATERIALS, tile->member->displayName) > 0) materialButtons.emplace_back(tile);
}

void ChoiceMemberScene::refreshFinger() {
    // The tile is null when the leader is not among the candidates, and then no finger appears.
    if (fromSelectGattaiTypeScene && TutorialStatus::current().strengthen && _mainMemberTile) pointAt(*_mainMemberTile);
}

void ChoiceMemberScene::pointAt(const ChoiceMemberButton& tile) {
    // The tile's position is relative to its container, which is never moved within mainSprite, so
    // it holds there too: a leader in the first cell gets the finger at (44, 64).
    showFinger(mainSprite, tile.position() + Point{35, 54});
}

void ChoiceMemberScene::showFinger(DisplayObjectContainer* parent, Point place, double degrees) {
    // Leaves one finger at a time, even if the next has another parent.
    if (finger) finger->removeFromParent();
    finger = $(make<BobbingFinger>(place.x, place.y, BobbingFinger::DOWN)).rotation(degrees).addTo(parent);
}

}  // namespace game
