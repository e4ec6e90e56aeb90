#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/model/battler/BattlerFwd.h"
#include "game/model/treasure/TreasureBox.h"
#include "game/model/treasure/TreasureBoxItem.h"
#include "game/model/treasure/TreasureBoxResult.h"
#include "orvel/async/Future.h"
#include "platform/core/Signal.h"

namespace game {

/// The last video for a box is less than an hour old.
class VideoTooSoonError : public Error {
public:
    explicit VideoTooSoonError(Millis allowedAfter) : Error("動画広告はまだ見られません"), date(allowedAfter) {}

    Millis date;
};

class VideoNotWatchedError : public Error {
public:
    VideoNotWatchedError() : Error("動画広告の視聴に失敗しました") {}
};

/// Opens treasure boxes: at once for keys or crystals, or over time by creatures. A `check` changes nothing, and
/// neither does an operation that its check refuses. The caller saves.
class TreasureBoxService : public Owner {
public:
    static constexpr int NOTIFICATION_ID = 228;
    static constexpr int MAX_WORKING_BOXES = 3;

    /// With the boxes that are unlocked.
    Signal<const std::vector<TreasureBoxPtr>&> sigCanOpenTreasureBox;
    /// Shows a reward video and tells whether it was watched. The screens set it.
    std::function<Future<bool>()> playVideo;

    /// The box has its `unlockMin` even when it carries an error.
    TreasureBoxPtr checkStartUnlock(const TreasureBoxItemPtr& item, const MemberList& workers) const;
    TreasureBoxPtr startUnlock(TreasureBoxItemPtr item, const MemberList& workers);
    /// These give the refusal, if there is one. The time spent is lost.
    std::optional<std::string> checkCancelUnlock(const TreasureBoxPtr& box) const;
    std::optional<std::string> cancelUnlock(TreasureBoxPtr box);
    /// The caller has seen to it that the box is unlocked.
    TreasureBoxResult open(TreasureBoxPtr box);

    TreasureBoxResult checkOpenByKey(const TreasureBoxItemPtr& item) const;
    TreasureBoxResult openByKey(TreasureBoxItemPtr item);
    TreasureBoxResult checkOpenByCrystal(const TreasureBoxItemPtr& item) const;
    TreasureBoxResult openByCrystal(TreasureBoxItemPtr item);
    /// Draws the content of a box from that stage, and gives it to the player.
    TreasureBoxResult processOpenTreasureBox(const ItemInfoTreasureBox* info, int stageId);

    std::optional<std::string> checkPlayIncentiveAd(const TreasureBoxPtr& box) const;
    /// Takes half an hour off for a video, which `testMode` skips. Fails with an Error that holds the check's refusal,
    /// a VideoTooSoonError or a VideoNotWatchedError.
    Future<bool> playIncentiveAd(TreasureBoxPtr box, bool testMode = false);

    /// Sets the signal and the notification for the box that is unlocked next.
    void scheduleTimer();

private:
    void announceWhenDue();
    void announceUnlockedBoxes();

    std::optional<Millis> _nextUnlockTime;
};

TreasureBoxService& $treasureBox();

}  // namespace game
