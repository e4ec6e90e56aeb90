/*
 * Records a gain of crystals with an optional cause, words it for display, and extends the base
 * JSON with both fields.
 */
#include "game/model/history/HistoryGetCrystal.h"

#include "game/model/master/MasterJson.h"
#include "platform/core/Json.h"

namespace game {

HistoryGetCrystal HistoryGetCrystal::create(int crystal, std::string cause) {
    HistoryGetCrystal record;
    record.crystal = crystal;
    record.cause = std::move(cause);
    return record;
}

// The cause goes in brackets after the title; without one the brackets are dropped too.
std::string HistoryGetCrystal::getTitle() const {
    const std::string title = "クリスタル入手";
    return cause.empty() ? title : fmt::format("{}({})", title, cause);
}

std::string HistoryGetCrystal::getDetail() const {
    return fmt::format("{}クリスタル", crystal);
}

Json HistoryGetCrystal::toJson() const {
    Json object = History::toJson();
    // Replaces the base tag ".History", which History::parse does not recognise and would answer
    // with null.
    object["@c"] = TAG;
    object["crystal"] = crystal;
    // An empty cause is written as null, not as an empty string.
    object["cause"] = cause.empty() ? Json() : Json(cause);
    return object;
}

// The base call is needed for the balances, dates and data, as this method reads only its own two
// fields.
void HistoryGetCrystal::readJson(const Json& object) {
    History::readJson(object);
    const MasterRow fields = toMasterRow(object);
    fields.read("crystal", crystal);
    fields.read("cause", cause);
}

}  // namespace game
