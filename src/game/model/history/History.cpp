/*
 * Converts the fields common to crystal records to and from JSON. parse picks the subclass by the
 * tag under "@c" and then calls its readJson, which first runs the base version here and then
 * reads its own fields. toJson works the same way, with the subclass adding to the base object.
 */
#include "game/model/history/History.h"

#include "game/model/history/HistoryGetCrystal.h"
#include "game/model/history/HistoryUseCrystal.h"
#include "game/model/master/MasterJson.h"
#include "orvel/time/ISO8601Util.h"
#include "platform/core/Json.h"

namespace game {

namespace {

// The server writes a date-time text; the queue holds milliseconds.
std::optional<Millis> parseHistoryDate(const MasterCell& date) {
    // Accepts both forms, so queued records and records from the server can be read by the same
    // code.
    if (date.isNumber()) return toMillis(date.toNumber());
    return ISO8601Util::parseDateTimeString(date.toText());
}

}  // namespace

// Always writes null for uploaded and keyString, even if this record has them. Empty data becomes
// null too, not an empty object.
Json History::toJson() const {
    return {
        {"@c", ".History"},           {"currentCrystal", currentCrystal},
        {"currentGold", currentGold}, {"created", created},
        {"uploaded", nullptr},        {"data", data.empty() ? Json() : Json(data)},
        {"keyString", nullptr},
    };
}

void History::readJson(const Json& object) {
    const MasterRow fields = toMasterRow(object);
    fields.read("currentCrystal", currentCrystal);
    fields.read("currentGold", currentGold);
    // A date that yields no value becomes 0 here, whereas uploaded stays empty.
    created = parseHistoryDate(fields["created"]).value_or(0);
    uploaded = parseHistoryDate(fields["uploaded"]);
    if (fields.has("keyString")) keyString = fields["keyString"].toText();

    // Null or missing data is skipped, which matches what toJson writes for an empty map. Keys are
    // merged into the map, so entries already there survive unless they are overwritten.
    if (const Json details = object.value("data", Json()); details.is_object()) {
        for (const auto& [key, value] : details.items()) data[key] = toMasterCell(value).toText();
    }
}

std::shared_ptr<History> History::parse(const Json& object) {
    // Records with this older tag are read as HistoryUseCrystal, and toJson then writes them with
    // the current tag.
    constexpr std::string_view OLD_PURCHASE_TAG = ".VHistoryBuyItem";
    const std::string tag = toMasterRow(object)["@c"].toText();

    std::shared_ptr<History> record;
    if (tag == HistoryGetCrystal::TAG) {
        record = std::make_shared<HistoryGetCrystal>();
    } else if (tag == HistoryUseCrystal::TAG || tag == OLD_PURCHASE_TAG) {
        record = std::make_shared<HistoryUseCrystal>();
    }
    // Virtual, so it fills the fields of the subclass as well. An unknown tag left the pointer
    // null.
    if (record) record->readJson(object);
    return record;
}

}  // namespace game
