/*
 * Mirrors the achievement list on the platform's board and brings the player's progress back into
 * the shared entries. connect fills the board, and its sign-in answer leads on to loadProgress. A
 * report or a reset becomes a future that the board's answer settles, and percent changes only in
 * the step chained to it.
 */
#include "game/service/achievement/AchievementService.h"

#include "platform/native/AchievementBoard.h"

namespace game {

namespace {

AchievementBoard::Answer answerTo(const Completer<>& completer) {
    // Holds its own copy of the completer, as the caller's local one is gone when a late answer
    // comes.
    return [completer](bool succeeded) {
        if (succeeded) {
            completer.complete();
        } else {
            completer.completeError(IoError("The game service has turned the call down"));
        }
    };
}

}  // namespace

AchievementService& $achievement() {
    return single<AchievementService>();
}

void AchievementService::connect() {
    AchievementBoard& board = AchievementBoard::current();
    if (!board.isSupported() || !board.available) return;

    // Without this a second connect would list the entries twice.
    board.entries.clear();
    for (const AchievementPtr& entry : Achievements::ALL())
        board.entries.push_back({entry->id, entry->title, entry->point});
    board.showsBanners = true;
    board.signIn(this, [this](bool signedIn) {
        if (signedIn) loadProgress();
    });
}

void AchievementService::loadProgress() {
    AchievementBoard::current().loadProgress(this, [](const std::optional<AchievementBoard::Progress>& progress) {
        if (!progress) return;
        for (const auto& [id, percent] : *progress) Achievements::getById(id)->percent = percent;
    });
}

bool AchievementService::isSupported() const {
    return AchievementBoard::current().isSupported() && AchievementBoard::current().isSignedIn();
}

Future<> AchievementService::reportAchievement(AchievementPtr achievement, double percent) {
    const Completer<> answered;
    AchievementBoard::current().report(this, achievement->id, percent, answerTo(answered));
    return answered.future().chain(this, [this, achievement, percent] {
        const double before = std::exchange(achievement->percent, percent);
        // Going from 40 to 100 signals, from 100 to 100 does not. Unknown progress is not a
        // number, so the first test is false and nothing is signalled.
        if (before < 100 && percent >= 100) sigAchieved.dispatch(*achievement);
    });
}

Future<> AchievementService::resetAchievements() {
    const Completer<> answered;
    AchievementBoard::current().reset(this, answerTo(answered));
    return answered.future().chain([] {
        // 0 counts as known progress, so a later report of 100 signals again.
        for (const AchievementPtr& entry : Achievements::ALL()) entry->percent = 0;
    });
}

void AchievementService::showAchievements() const {
    AchievementBoard::current().show();
}

}  // namespace game
