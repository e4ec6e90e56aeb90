/*
 * Shows the opening of a box whose result is already settled: `present` checks and saves that
 * result, then pushes a scene that only plays the show. `load` fetches what the show needs,
 * `initialize` prepares the lid and hooks `play` to the scene's first activation. `play` awaits
 * the lid, the flying icons and the popups in that order and then pops the scene itself. The
 * stages share `_data`, and the lid stage is left out when `_boxClip` is null.
 */
#include "game/scenes/treasure/OpenTreasureBoxScene.h"

#include "game/model/item/ItemInfoHitogata.h"
#include "game/model/member/Member.h"
#include "game/phone/UrlUtil.h"
#include "game/scenes/treasure/TreasureBoxHelper.h"
#include "game/service/UserDataService.h"
#include "game/task/popup/GetPopupTasks.h"
#include "game/ui/Ui.h"
#include "game/util/FutureUtil.h"
#include "orvel/assets/OAssetManager.h"

namespace game {
namespace {

constexpr Point OPENED_BOX{105, 160};
// Sideways drift of each icon in turn; the fifteenth icon starts again with the first value.
constexpr double ICON_DRIFTS[] = {15, -15, 0, 30, -15, -30, 15, 0, -23, 45, -15, 0, 23, -45};

/// Copies that follow each other are one stack. Creatures are left out.
ItemList stacksOf(const std::vector<const ItemInfo*>& drawn) {
    // Neighbours alone are compared: ids 7, 7, 9, 7 give stacks of 2, 1 and 1. A creature between
    // two copies is skipped, so it does not split their stack. A new stack starts at 0 because the
    // increment below also counts the copy that opened it.
    ItemList stacks;
    for (const ItemInfo* item : drawn) {
        if (dynamic_cast<const ItemInfoHitogata*>(item)) continue;
        if (stacks.empty() || stacks.back()->itemInfoId() != item->id) stacks.push_back(Item::create(item->id, 0));
        ++stacks.back()->num;
    }
    return stacks;
}

/// Creatures of one job and level that follow each other are one group.
std::vector<MemberList> groupsOf(const MemberList& members) {
    std::vector<MemberList> groups;
    for (const MemberPtr& member : members) {
        // The first member speaks for its group. `front()` has one to return, since each new group
        // gets its first member in the same pass.
        const Member* leader = groups.empty() ? nullptr : groups.back().front().get();
        if (!leader || leader->job != member->job || leader->level != member->level) groups.emplace_back();
        groups.back().push_back(member);
    }
    return groups;
}

}  // namespace

void OpenTreasureBoxScene::present(Data data) {
    if (data.result.isError()) {
        VelquinUi::showAlert(data.result.errorMessage);
        return;
    }
    // Saved before the push, so keeping the gains does not depend on the show reaching its end.
    $userData().save();
    $o()->container()->pushScene<OpenTreasureBoxScene>(nullptr, std::move(data));
}

Future<> OpenTreasureBoxScene::load() {
    Future<> bundle;
    // A caller that hands over its bundle spares this load. `settled` lets the scene load even if
    // the bundle fails; `initialize` then leaves `_boxClip` null.
    if (!_data.anim) {
        _data.anim = make<AnimHelper>(TreasureBoxHelper::getAnimPath(*_data.result.info));
        bundle = FutureUtil::settled(_data.anim->load());
    }
    assets()->enqueue({"sound/se_shoot_item.mp3", "sound/se_open_treasurebox.mp3"});
    return Futures::parallel(bundle, assets()->loadQueueAsync());
}

void OpenTreasureBoxScene::initialize() {
    // The lid opens on the box's labels, which a bundle that stands in for it lacks: the items fly out all the same.
    if (const AnimBundlePtr& bundle = _data.anim->bundle();
        bundle && bundle->hasTimeline(UrlUtil::getFileNameWithoutExtension(_data.anim->url)))
        _boxClip = $(_data.anim->createExAnimClip()).pos(OPENED_BOX.x, OPENED_BOX.y + 5).alpha(0).addTo(this);
    if (_boxClip) _boxClip->gotoAndStop(1);
    // Once only: coming back from a scene that a popup led to must not start the show again.
    sigActive.addOnce(this, [this] { play(); });
}

Future<> OpenTreasureBoxScene::play() {
    if (_boxClip) co_await openLid();
    co_await shootIcons();
    co_await Futures::delayed(0.4);
    co_await announceGains();
    co_await Futures::delayed(0.7);
    // With 1 this scene alone goes; with 2 the one beneath it goes too.
    $o()->container()->popScene(nullptr, _data.popSceneNum);
}

Future<> OpenTreasureBoxScene::openLid() {
    // The clip was placed 5 units lower and transparent, so it rises as it fades in.
    co_await $o()->juggler()->otween(_boxClip, 0.3).alpha(1).y(OPENED_BOX.y).play();
    SoundUtil::playSe("se_open_treasurebox", assets());
    _boxClip->gotoAndPlay("opening_box");
    co_await Futures::delayed(0.1);
    _boxClip->gotoAndStop("opened_box");
}

Future<> OpenTreasureBoxScene::shootIcons() {
    std::vector<Ref<Image>> icons;
    if (_data.result.getGold > 0) icons.push_back($icon(Atlas_component_new::icon_gold0000(), 24).get());
    // One icon per entry, not per stack: three copies of an item fly out as three icons.
    for (const ItemInfo* item : _data.result.items) icons.push_back(TreasureBoxHelper::createIcon(item));

    for (std::size_t index = 0; index < icons.size(); ++index) {
        // The 12s are half an icon's side, so a 24-unit icon is centred on the point 52 right and
        // 75 below the box's position.
        Image* icon = $(icons[index]).pos(OPENED_BOX.x + 52 - 12, OPENED_BOX.y + 75 - 12).alpha(0).addTo(this);
        SoundUtil::playSe("se_shoot_item", assets());
        $o()->juggler()->otween(icon, 0.1).alpha(1).play();
        // The flight is not awaited: it lasts 1 second while the next icon leaves after 0.15, so
        // several are in the air together. Each removes itself at its end, above the top of the
        // screen.
        $o()->juggler()
            ->otween(icon, 1, Easing::EASE_OUT)
            .x(icon->x() + ICON_DRIFTS[index % std::size(ICON_DRIFTS)])
            .y(-ScreenResolutionUtil::offsetY() - 102 - 12)
            .play()
            .then(icon, [icon] { icon->removeFromParent(); });
        co_await Futures::delayed(0.15);
    }
}

/// The popups belong to the box's scene: a creature's card, opened from its popup, may lead to the sharing scene,
/// which a popup on the top layer would stand over and could be answered from.
Future<> OpenTreasureBoxScene::announceGains() {
    const TreasureBoxResult& result = _data.result;
    // Each popup is awaited, so they come one at a time: gold, then item stacks, then creatures.
    if (result.getGold > 0) co_await make<ShowGetGoldWindowTask>(this, result.getGold)->start();
    for (const ItemPtr& stack : stacksOf(result.items)) co_await make<ShowGetItemWindowTask>(this, stack)->start();
    for (const MemberList& group : groupsOf(result.members)) {
        if (group.size() == 1) {
            co_await make<ShowGetMemberWindowTask>(this, group.front())->start();
        } else {
            co_await make<ShowGetMultiMembersWindowTask>(this, group)->start();
        }
    }
}

}  // namespace game
