/*
 * Counts the requests for a review and asks for stars in a dialog until some are given. Both
 * numbers are loaded at the start and saved together after each change.
 */
#include "platform/native/RatingPrompt.h"

#include "platform/core/Json.h"
#include "platform/host/NativeApplication.h"
#include "platform/native/NativeDialogs.h"
#include "platform/native/SystemRecord.h"

namespace platform {
namespace {

constexpr std::string_view RATING_RECORD = "rating";
constexpr int MAX_STARS = 5;

}  // namespace

RatingPrompt::RatingPrompt() {
    SystemRecord::load(RATING_RECORD, [this](const Json& record) {
        _requestCount = record.at("requests");
        _stars = record.at("stars");
    });
}

bool RatingPrompt::isSupported() const {
    return NativeApplication::current().options.device == DeviceKind::IOS;
}

bool RatingPrompt::requestReview() {
    if (!isSupported()) return false;
    // Counted and saved even when no dialog follows.
    ++_requestCount;
    save();
    if (_stars == 0) showRateDialog();
    return true;
}

void RatingPrompt::showRateDialog() {
    NativeDialog dialog{"このゲームはいかがですか？",
                        "星の数を選んでください。\n評価はこの端末にだけ記録されます。",
                        {"★★★★★", "★★★★☆", "★★★☆☆", "★★☆☆☆", "★☆☆☆☆", "今はしない"}};
    NativeDialogs::current().show(this, std::move(dialog), [this](int button) {
        // The last button, 5, and a dismissal, -1, leave the stars alone, so a later request may
        // ask again.
        if (button < 0 || button >= MAX_STARS) return;
        // The buttons run from best to worst: button 0 gives 5 stars and button 4 gives 1. Their
        // order must stay as it is.
        _stars = MAX_STARS - button;
        save();
    });
}

void RatingPrompt::save() const {
    SystemRecord::save(RATING_RECORD, {{"requests", _requestCount}, {"stars", _stars}});
}

}  // namespace platform
