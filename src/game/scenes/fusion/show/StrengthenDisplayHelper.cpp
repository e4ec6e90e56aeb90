/*
 * Animates the stage of a strengthening: the base appears, materials gather on a circle around it
 * and fly into it, a success clip plays and the result window rises. Steps pass their pictures on
 * through fields, so the base has to be shown before anything is absorbed, and the window exists
 * only after the rise. Clips need the bundle, which is loaded first. The returned futures cover
 * the animation that a show must wait for, while side effects such as the pulse run on their own.
 */
#include "game/scenes/fusion/show/StrengthenDisplayHelper.h"

#include <numbers>

#include "game/model/member/Member.h"
#include "game/task/member/ShowRemoveIndividualityWindowTask.h"
#include "game/ui/Settling.h"
#include "game/ui/Ui.h"
#include "game/util/FutureUtil.h"
#include "game/view/member/MemberFigure.h"

namespace game {

Future<bool> StrengthenDisplayHelper::load() {
    _anim = make<AnimHelper>(animFileName);
    return FutureUtil::succeeds(_anim->load());
}

Ref<Image> StrengthenDisplayHelper::addBaseFigure(Point centre) {
    return $figure(baseMember->job, BASE_SCALE).pivot(6, 6).point(centre).untouchable().addTo(_scene);
}

Future<> StrengthenDisplayHelper::showBaseMember() {
    // Starts transparent and 12 below its place, so the tween lifts it onto ORIGIN as it fades in.
    baseChara = $(addBaseFigure(ORIGIN + Point{0, 12})).alpha(0).get();
    SoundUtil::playSe("se_base_chara_in", _assets);
    return $o()->juggler()->otween(baseChara, 0.3, Easing::EASE_OUT).y(ORIGIN.y).alpha(1).play();
}

Future<> StrengthenDisplayHelper::addMaterialImages(std::vector<Ref<Image>> images) {
    _materialCharas = std::move(images);
    const int count = static_cast<int>(_materialCharas.size());
    std::vector<Future<>> arrivals;
    for (int i = 0; i < count; ++i) {
        // Subtracting a quarter turn puts the first picture at the top, and since y grows
        // downwards the rest follow clockwise. Of four, the first is at (160, 85) and the second
        // at (290, 215). An empty list never reaches the division.
        const double angle = 2 * std::numbers::pi * (static_cast<double>(i) / count - 0.25);
        arrivals.push_back(addSingleMaterialChara(_materialCharas[i], angle, 0.1 * i));
    }
    return Futures::parallel(arrivals);
}

Future<> StrengthenDisplayHelper::addSingleMaterialChara(Ref<Image> image, double angle, double delay) {
    const Point place = ORIGIN + Point{std::cos(angle) * RADIUS, std::sin(angle) * RADIUS};
    // Placed before the delay, but invisible and at a twentieth of its size (scale 4 starts at
    // 0.2), so only the growth is staggered.
    $(image).point(place).scale(materialScale * 0.05).alpha(0).untouchable().addTo(_scene);
    co_await Futures::delayed(delay);
    SoundUtil::playSe("se_material_chara_in", _assets);
    co_await $o()->juggler()->otween(image, 0.4, Easing::EASE_OUT_BACK).scale(materialScale).alpha(1).play();
}

Future<> StrengthenDisplayHelper::moveMaterialMembers() {
    std::vector<Future<>> arrivals;
    for (const Ref<Image>& image : _materialCharas)
        arrivals.push_back(absorb(image, 0.15 * static_cast<double>(arrivals.size())));
    return Futures::parallel(arrivals);
}

Future<> StrengthenDisplayHelper::absorb(Ref<Image> image, double delay) {
    co_await Futures::delayed(delay);
    OJuggler* clock = $o()->juggler();
    SoundUtil::playSe("se_material_chara_out", _assets);
    // Three tweens end together 0.6 seconds after the delay: the flight takes all of it, five full
    // turns fill the last 0.4 and the fade the last 0.2. Only the flight is awaited; the end of
    // the fade sets off the pulse.
    clock->otween(image, 0.4, Easing::EASE_IN).rotation(10 * std::numbers::pi).delay(0.2).play();
    clock->otween(image, 0.2, Easing::EASE_IN).alpha(0).delay(0.4).play().then(this, [this] { pulseBase(); });
    co_await clock->otween(image, 0.6, Easing::EASE_IN_BACK).pos(ORIGIN.x, ORIGIN.y).play();
}

// Swells from 12 to 13 and returns to BASE_SCALE, not to the scale it found, so repeated pulses do
// not add up. It lasts 0.1 seconds, less than the 0.15 between two materials.
Future<> StrengthenDisplayHelper::pulseBase() {
    co_await $o()->juggler()->otween(baseChara, 0.07, Easing::EASE_OUT).scale(13).play();
    co_await $o()->juggler()->otween(baseChara, 0.03, Easing::EASE_OUT).scale(BASE_SCALE).play();
}

Future<> StrengthenDisplayHelper::showCompleteText() {
    // A second figure over the base swells from 12 to 24 as it fades, while the base itself keeps
    // its size.
    $o()->juggler()->otween(addBaseFigure(ORIGIN), 0.7, Easing::EASE_OUT).scale(2 * BASE_SCALE).alpha(0).play();
    _completeClip = $(_anim->createExAnimClip(completeClipId)).y(-38).untouchable().addTo(_scene);
    SoundUtil::playSe("se_success_strengthen", _assets);
    return _completeClip->playOnce();
}

Future<> StrengthenDisplayHelper::moveUpCharaAndText() {
    constexpr double RISE = 120;
    // Waits 50 below the bottom of the screen until the rise begins.
    _resultWin = $(make<StrengthenResultWin>(baseMember, strengthenResult))
                     .y(ScreenResolutionUtil::bottomY() + 50)
                     .addTo(_scene);
    co_await Futures::delayed(0.1);
    OJuggler* clock = $o()->juggler();
    clock->otween(baseChara, 0.4, Easing::EASE_OUT).y(baseChara->y() - RISE).play();
    clock->otween(_completeClip, 0.4, Easing::EASE_OUT).y(_completeClip->y() - RISE).play();
    // The longest of the three tweens is the one awaited, so the figure and the text have arrived
    // too. The base goes from y 215 to 95.
    co_await clock->otween(_resultWin, 0.6, Easing::EASE_OUT).y(240).play();
}

Future<> StrengthenDisplayHelper::choiceSkillWhenOverLimit() {
    co_await ShowRemoveIndividualityWindowTask::choiceSkillUseWhenOverLimit(baseMember);
    co_await ShowRemoveIndividualityWindowTask::choiceLearnedAbilityWhenOverLimit(baseMember);
}

// Copies the base's texture, pivot, position and scale as they are now. showBaseMember must have
// run, and later changes to the base do not reach the copy.
Ref<Image> StrengthenDisplayHelper::addWhitedBaseMember() {
    whiteCharaContainer = $(make<Sprite>()).alpha(0).untouchable().addTo(baseChara->parent());
    // The painter filters a picture once, in its own pixels, and keeps that at every scale.
    whiteChara = $(make<Image>(baseChara->texture()))
                     .smoothing(baseChara->smoothing())
                     .scale(baseChara->scaleX())
                     .pivot(baseChara->pivotX(), baseChara->pivotY())
                     .point(baseChara->position())
                     .alpha(baseChara->alpha())
                     .untouchable()
                     .addTo(whiteCharaContainer);
    whiteChara->setFilter(ColorMatrixFilter().adjustBrightness(1));
    return whiteChara;
}

Future<> StrengthenDisplayHelper::addCompleteButtons() {
    const auto button = $(make<ReturnButtonFix>("完了")).pos(10, 536).addTo(_scene);
    // Taken before the slide starts, so that a push is caught however early it comes.
    const Future<> pushed = Futures::next(button->sigPush);
    settleForTaps(*button, $o()->juggler()->otween(button, 0.3, Easing::EASE_OUT).y(392).play());
    co_await pushed;
}

Ref<ExAnimClip> StrengthenDisplayHelper::getLevelupClip() {
    // Made on first request and then reused by the count-up and the skill announcements. The
    // bundle must be loaded by then, since the clip is created from it.
    if (!_levelupClip) {
        _levelupClip = _anim->createExAnimClip("levelup");
        _levelupClip->setLoop(false);
    }
    return _levelupClip;
}

}  // namespace game
