/*
 * Carries the part that the healing panels share: the windows of the members, the check and the
 * locking around a use. A subclass picks offerTargets() or askForParty() to build the layout. A
 * tap on a window or on the confirm button then ends in tryOn(), which asks testUse() and goes on
 * to use() or to an alert. The controls are locked for that whole time, so no second use starts
 * from them meanwhile.
 */
#include "game/scenes/map/hud/panels/HealPanel.h"

#include <algorithm>

#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/battle/ui/MemberStatusButtons.h"
#include "game/scenes/map/hud/GlowTab.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

constexpr double INFO_LEFT = 12;
constexpr double BUTTONS_TOP = 531;
constexpr double PROMPT_ABOVE_WINDOWS = 30;

// A stage in progress can forbid supporters on top of the record's own conditions; with no stage
// state nothing is forbidden.
bool canHealSupporters() {
    const UserData& player = UserData::current();
    const bool isForbidden = player.currentStageState && player.currentStageState->disableSupporter();
    return player.enableSupporter() && !player.supporterMembers().empty() && !isForbidden;
}

}  // namespace

HealPanel::HealPanel(AnimHelper* effectAnim) : _effects(effectAnim, this) {
    $quad(320, PANEL_HEIGHT, 0x000000).alpha(0.8).addTo(this);
    _tfNavi = $label("", 320, 24, 13).center().middle().addTo(addChild(_controls));
}

void HealPanel::offerTargets(DisplayObject* info, const std::string& prompt, double supportersTop) {
    // Kept for showTargets(), which needs it whenever the second tab is opened.
    _supportersTop = supportersTop;
    _tfNavi->setText(prompt);
    if (canHealSupporters()) {
        const auto tabs = make<TabPair>(make<GlowTab>("パーティ", 11), make<GlowTab>("助っ人", 11));
        $(tabs).pos(INFO_LEFT + 4, INFO_TOP - GlowTab::HEIGHT).addTo(_controls);
        tabs->sigChange.add(this, &HealPanel::showTargets);
    }
    $(info).pos(INFO_LEFT, INFO_TOP).addTo(_controls);
    $(make<ReturnButtonFix>()).pos(11, BUTTONS_TOP + 1).onPush(this, &HealPanel::close).addTo(_controls);
    _party = addTargetWindows(UserData::current().partyMembers(), PARTY_TOP);
    // Must come after `_party` is made, whose visibility it sets. It also gives the prompt its
    // height.
    showTargets(false);
}

void HealPanel::askForParty(DisplayObject* info, const std::string& question, double partyTop) {
    $(info).pos(INFO_LEFT, INFO_TOP - 50).addTo(_controls);
    _tfNavi->setText(question);
    // Centres the question between the information and the buttons. A window 50 high ends at 408 +
    // 50 = 458, so the text, 24 high, stands at (458 + 531 - 24) / 2 = 482.5, with 24.5 free on
    // both sides.
    _tfNavi->setY((info->y() + info->height() + BUTTONS_TOP - _tfNavi->height()) / 2);
    // These windows only show the party's state; the confirm button alone starts a use.
    _party = $(addWindows(UserData::current().partyMembers(), partyTop)).untouchable().get();

    const auto onConfirm = [this] { tryOn(UserData::current().partyMembers(), _party); };
    $(make<ReturnButtonShortFx>()).pos(11, BUTTONS_TOP - 4).onPush(this, &HealPanel::close).addTo(_controls);
    $(make<TextNaviButtonShort>("使用する")).pos(164, BUTTONS_TOP - 4).onPush(this, onConfirm).addTo(_controls);
}

Ref<MemberStatusButtons> HealPanel::addWindows(const MemberList& members, double top) {
    return $(make<MemberStatusButtons>(members)).centerX(320).y(top).addTo(_controls);
}

Ref<MemberStatusButtons> HealPanel::addTargetWindows(const MemberList& members, double top) {
    MemberStatusButtons* windows = addWindows(members, top);
    // The raw pointer keeps the windows from owning themselves through their own signal. tryOn()
    // takes a Ref, which holds them while it runs.
    windows->sigSelect.add(this, [this, windows](const MemberPtr& member) { tryOn({member}, windows); });
    return windows;
}

void HealPanel::showTargets(bool supporters) {
    if (supporters && !_supporters)
        _supporters = addTargetWindows(UserData::current().supporterMembers(), _supportersTop);
    if (_supporters) _supporters->setVisible(supporters);
    _party->setVisible(!supporters);
    _tfNavi->setY((supporters ? _supportersTop : PARTY_TOP) - PROMPT_ABOVE_WINDOWS);
}

// Takes its arguments by value because it is a coroutine: the list made at the tap is gone while
// it still waits.
Future<> HealPanel::tryOn(MemberList targets, Ref<MemberStatusButtons> windows) {
    Result check = testUse(targets);
    // playEffects() dereferences the window of each target, so a target without one counts as a
    // failed check.
    const auto hasWindow = [&](const MemberPtr& member) { return windows->getButtons(member) != nullptr; };
    if (check.isOk() && !std::ranges::all_of(targets, hasWindow)) check = Result("選んだキャラが見つかりません。");
    _controls->setTouchable(false);
    co_await (check.isOk() ? use(targets, windows) : VelquinUi::showAlert(check.displayMessage));
    _controls->setTouchable(true);
}

Future<> HealPanel::playEffects(const Effect& effect, const MemberList& targets, const MemberStatusButtons& windows,
                                bool onlyFirstSounds) {
    constexpr Point WINDOW_MIDDLE{45, 42.5};
    std::vector<Future<>> playing;
    for (const MemberPtr& member : targets) {
        const Point center = windows.position() + windows.getButtons(member)->position() + WINDOW_MIDDLE;
        // `playing` is still empty for the first target, so with `onlyFirstSounds` that clip is
        // heard and the later ones are muted.
        playing.push_back(_effects.addAndPlayEffect(effect, center, onlyFirstSounds && !playing.empty()));
    }
    return Futures::parallel(playing);
}

void HealPanel::close() {
    removeFromParent();
    sigClose.dispatch();
}

}  // namespace game
