/*
 * Keeps the player's progress per achievement in memory and in a system record, and shows it as a
 * dialog and as banners. Changes go through store(), which updates the memory only after the
 * record has been saved, so a failed call leaves the old progress in place. Answers are put off to
 * the next poll and carry the value as it was at the call. The titles and points come from
 * `entries`, which is matched to the progress by id.
 */
#include "platform/native/AchievementBoard.h"

#include <fmt/format.h>

#include "platform/core/Json.h"
#include "platform/host/NativeApplication.h"
#include "platform/native/NativeDialogs.h"
#include "platform/native/NativeStage.h"
#include "platform/native/SystemRecord.h"

namespace platform {
namespace {

constexpr std::string_view ACHIEVEMENTS_RECORD = "achievements";
constexpr double ACHIEVED_PERCENT = 100;

template <class Value>
void answerNextFrame(const Owner* owner, auto answer, Value value) {
    // An empty answer is left out here, so callers may pass none. The value is copied, and later
    // changes do not reach it.
    if (answer) Runtime::current().sigPoll.addOnce(owner, [answer, value] { answer(value); });
}

bool isAchieved(const AchievementBoard::Progress& progress, const std::string& id) {
    return progress.contains(id) && progress.at(id) >= ACHIEVED_PERCENT;
}

}  // namespace

AchievementBoard::AchievementBoard() {
    SystemRecord::load(ACHIEVEMENTS_RECORD, [this](const Json& record) { _progress = record.get<Progress>(); });
}

bool AchievementBoard::isSupported() const {
    return NativeApplication::current().options.device == DeviceKind::IOS;
}

void AchievementBoard::signIn(const Owner* owner, Answer answer) {
    // Worked out anew at each call, so signing in while the service is unavailable also ends an
    // earlier sign-in.
    _signedIn = isSupported() && available;
    answerNextFrame(owner, std::move(answer), _signedIn);
}

void AchievementBoard::loadProgress(const Owner* owner, std::function<void(const std::optional<Progress>&)> answer) {
    // None means failure; an empty map means that nothing has been reported yet.
    answerNextFrame(owner, std::move(answer), _signedIn && available ? std::optional(_progress) : std::nullopt);
}

void AchievementBoard::report(const Owner* owner, const std::string& id, double percent, Answer answer) {
    // Taken before the store, so that a banner appears only on the report that completes the
    // achievement, not on later ones.
    const bool wasAchieved = isAchieved(_progress, id);
    Progress progress = _progress;
    // A new id starts from 0. With 40 recorded, a report of 25 keeps 40 and one of 130 gives 100.
    progress[id] = std::max(progress[id], std::min(percent, ACHIEVED_PERCENT));
    const bool stored = store(std::move(progress));
    if (showsBanners && !wasAchieved && isAchieved(_progress, id)) announce(id);
    answerNextFrame(owner, std::move(answer), stored);
}

void AchievementBoard::reset(const Owner* owner, Answer answer) {
    answerNextFrame(owner, std::move(answer), store({}));
}

void AchievementBoard::show() const {
    std::vector<std::string> lines;
    int achievedCount = 0;
    for (const Entry& entry : entries) {
        const bool achieved = isAchieved(_progress, entry.id);
        // Counts the listed entries only; progress under an id that is not in `entries` does not
        // show.
        achievedCount += achieved;
        lines.push_back(fmt::format("{} {}（{}pt）", achieved ? "★" : "☆", entry.title, entry.points));
    }
    NativeDialogs::current().show(this, {fmt::format("実績 {} / {}", achievedCount, entries.size()),
                                         fmt::to_string(fmt::join(lines, "\n")),
                                         {"閉じる"}});
}

bool AchievementBoard::store(Progress progress) {
    // The save comes last in the test, so nothing is written while signed out or unavailable.
    if (!_signedIn || !available || !SystemRecord::save(ACHIEVEMENTS_RECORD, progress)) return false;
    _progress = std::move(progress);
    return true;
}

void AchievementBoard::announce(const std::string& id) const {
    const auto entry = std::ranges::find(entries, id, &Entry::id);
    // An id without an entry has no title to show, so it gets no banner.
    if (entry != entries.end()) NativeStage::current().showBanner("★ 実績解除：" + entry->title);
}

}  // namespace platform
