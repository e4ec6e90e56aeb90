#include "game/ui/notice/Notices.h"

#include "game/display/Kit.h"
#include "game/display/anim/AnimHelper.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalUiManager.h"
#include "game/ui/VelquinUi.h"
#include "game/ui/notice/JumpTextField.h"
#include "game/view/ui/Buttons.h"
#include "orvel/util/StringUtil.h"
#include "platform/core/Log.h"

namespace game {
namespace {

/// How long the line that says what the experience was for stays, in seconds.
constexpr double REASON_SECONDS = 2;

/// The gauge and the line of the latest gain that has a line, as long as they are on the screen.
struct ExpOnShow {
    Future<> last;
};

/// On a tall screen the header stands above the layout, and can stay.
bool headerCoversLayout() {
    return ScreenResolutionUtil::offsetY() < 40;
}

class RankupResultView : public Sprite {
public:
    RankupResultView(int rank, const std::string& bonusText) {
        // The heading stands on the window too, as the panel below it would read through beside it.
        $window(306, 113).pos(7, 254).addTo(this);
        $label(fmt::format("ランクが{}になりました", rank), 306, 24, 15)
            .color(0xFFFF99)
            .center()
            .pos(7, 256)
            .addTo(this);
        $label(StringUtil::trim(bonusText), 272, 72, 11).middle().autoScale().pos(24, 288).addTo(this);
        ShortOkButton_ = $(make<ShortOkButton>()).centerX().y(378).addTo(this);
    }

    Ref<ShortOkButton> ShortOkButton_;
};

/// Null when the bundle cannot be loaded.
Future<Ref<ExAnimClip>> playRankUpClip() {
    const auto anim = make<AnimHelper>("effect/rankup.zip");
    try {
        co_await anim->load();
    } catch (const Error& error) {
        Log::warning("The rank rises without its clip: {}", error.what());
        co_return nullptr;
    }
    const auto clip = $(anim->createExAnimClip()).y(-60).untouchable().addTo($o()->topLayer());
    clip->playOnce();
    co_return clip;
}

}  // namespace

Future<> AddExpNotice::start() {
    const Future<> shown = animate().keep(GlobalHeader::instance(), this);
    if (!_reason.empty()) single<ExpOnShow>().last = shown;
    // A risen rank's window comes next, where the reason's line would lie over its OK: it waits for the line to go.
    return _needHide || _reason.empty() ? Futures::later() : shown;
}

Future<> AddExpNotice::settled() {
    return single<ExpOnShow>().last;
}

Future<> AddExpNotice::animate() {
    GlobalHeader* header = GlobalHeader::instance();
    co_await (header->isShown() ? Futures::later() : header->show());
    const Future<> gauge = header->addExp(_value);

    co_await Futures::delayed(0.1);
    const auto gain = $(make<JumpTextField>(fmt::format("+{}", _value), 9, 0xFFFF00, 2)).pos(96, -1).addTo(header);
    if (_needHide && headerCoversLayout()) header->delayHide(2.2);
    co_await Futures::parallel(gauge, Futures::next(gain->sigRemoved));
    if (_reason.empty()) co_return;
    Toast::show(_reason, REASON_SECONDS);
    co_await Futures::delayed(REASON_SECONDS);
}

Future<> RankUpNotice::start() {
    Sprite* layer = $o()->topLayer();
    const auto dark = $(ScreenResolutionUtil::createScreenSizeQuad(0x000000)).alpha(0).addTo(layer);
    $o()->juggler()->otween(dark, 1.4).alpha(0.7).play();

    const Ref<ExAnimClip> clip = co_await playRankUpClip();
    if (clip) co_await Futures::delayed(0.8);
    GlobalHeader::instance()->refreshRank(_result.curRank);
    if (clip) co_await Futures::delayed(1.7);

    const auto view = $(make<RankupResultView>(_result.curRank, bonusText())).addTo(layer);
    co_await Futures::next(view->ShortOkButton_->sigPush);
    dark->removeFromParent();
    if (clip) clip->removeFromParent(true);
    view->removeFromParent();
    if (headerCoversLayout() && !GlobalUiManager::sceneWantsHeader()) GlobalHeader::instance()->hide();
}

std::string RankUpNotice::bonusText() const {
    std::string text;
    if (_result.isChangeMaxLevel())
        text += fmt::format("・ヒトガタの初期レベル上限が、{}になった。\n", _result.curMaxLevel);
    if (_result.isChangeMaxStamina()) text += fmt::format("・救いたさの上限が、{}になった。\n", _result.curMaxStamina);
    if (_result.isChangeExpHosei()) {
        text += _result.curExpHosei < 100 ? "・戦闘で得られる経験値が、通常の" : "・戦闘の獲得経験値が、通常の";
        text += DisplayStringUtil::realNumber(_result.curExpHosei) + "倍になった。\n";
    }
    if (_result.bonusRandonName) text += "・ランダム名前機能が使えるようになった。\n";
    return text;
}

Future<> VxUiNotice::start() {
    return VelquinUi::notice(_message, _title, _icon, _iconSize);
}

}  // namespace game
