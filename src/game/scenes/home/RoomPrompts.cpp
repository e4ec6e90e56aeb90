/*
 * Decides whether the home room may offer a reward video now, and which one, with the time of the
 * last offer kept in one shared clock.
 */
#include "game/scenes/home/RoomPrompts.h"

#include "game/model/flag/SituationUtil.h"
#include "game/service/UserDataService.h"
#include "orvel/time/DateSource.h"

namespace game {
namespace {

struct PromptClock {
    std::optional<Millis> lastPromptBonusDate;
};

}  // namespace

RoomPrompt RoomPrompts::takeDue() {
    constexpr Millis PAUSE = 300'000;
    std::optional<Millis>& last = single<PromptClock>().lastPromptBonusDate;
    const Millis now = DateSource::currentDate();
    // A gap of exactly 300,000 ms still counts as pause. Without an earlier offer there is no
    // pause.
    if (last && now - *last <= PAUSE) return RoomPrompt::NONE;

    const bool isLucky = $userData().luckyAvailable();
    if (!isLucky && !canPresentBall()) return RoomPrompt::NONE;
    last = now;
    // The lucky bonus wins when both are available.
    return isLucky ? RoomPrompt::LUCKY_BONUS : RoomPrompt::BALL_PRESENT;
}

bool RoomPrompts::canPresentBall() {
    return SituationUtil::unlockBallPresent() && $userData().isVideoAvailable(VideoRewardInterval::TYPE_BALL);
}

}  // namespace game
