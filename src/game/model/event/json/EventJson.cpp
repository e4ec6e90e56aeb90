/*
 * Turns event JSON into MapEvent records and back. MapEventUtil::fromJSON starts an EventReader,
 * whose templates walk a record's field list and end in the overloads here for plain values, route
 * ends and commands; toJson goes through EventWriter. A command's "@c" tag gives its kind, and the
 * kind's place in cmd::All picks its entry in the format table, which is built on first use and
 * serves both directions. The reader keeps the path to the value at hand, so that an error can
 * name its place.
 */
#include "game/model/event/json/EventJson.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "game/model/event/MapEventUtil.h"
#include "game/model/master/MasterRow.h"
#include "game/model/world/Spot.h"
#include "game/model/world/SpotRoute.h"
#include "platform/core/Unicode.h"

namespace game {
namespace eventjson {
namespace {

const CommandFormats& commandFormats() {
    static const CommandFormats FORMATS = [] {
        CommandFormats formats;
        addFlowFormats(formats);
        addMessageFormats(formats);
        addPartyFormats(formats);
        addCharacterFormats(formats);
        addScreenFormats(formats);
        addItemFormats(formats);
        addStageFormats(formats);
        // A kind that none of the lists above holds still has a null `read`; this stops at the
        // first use of the table instead of at a call through null.
        for (size_t kind = 0; kind < formats.size(); ++kind) {
            if (!formats[kind].read) throw std::logic_error(fmt::format("no format for {}", cmd::nameOf(kind)));
        }
        return formats;
    }();
    return FORMATS;
}

/// The place in `cmd::All` of each kind, by its name, such as "ViewText".
const std::map<std::string_view, size_t, std::less<>>& kindsByName() {
    static const auto KINDS = [] {
        std::map<std::string_view, size_t, std::less<>> kinds;
        for (size_t kind = 0; kind < cmd::All::SIZE; ++kind) kinds.emplace(cmd::nameOf(kind), kind);
        return kinds;
    }();
    return KINDS;
}

}  // namespace

// Skips the separators left by the previous call, then cuts at the next comma: "x, y" gives "x"
// and leaves ", y", which gives "y" and leaves nothing. A name must be left in `keys`, so a field
// list needs one name for each member.
std::string_view takeKey(std::string_view& keys) {
    keys.remove_prefix(keys.find_first_not_of(", "));
    const std::string_view key = keys.substr(0, keys.find(','));
    keys.remove_prefix(key.size());
    return key;
}

// A key that holds null is still found, so it is read as a null value and not skipped like an
// absent one. The pointer is into `json`.
const Json* fieldOf(const Json& json, std::string_view key) {
    const auto value = json.find(key);
    return value == json.end() ? nullptr : &*value;
}

void putField(Json& json, std::string_view key, Json value) {
    json[std::string(key)] = std::move(value);
}

void EventReader::read(const Json& json, int& value) {
    value = cellOf(json).toInt();
}

void EventReader::read(const Json& json, bool& value) {
    value = cellOf(json).toBool();
}

void EventReader::read(const Json& json, std::string& value) {
    value = cellOf(json).toText();
}

// NaN and the infinities become 0.
void EventReader::read(const Json& json, double& value) {
    const double number = cellOf(json).toNumber();
    value = std::isfinite(number) ? number : 0;
}

// Entries past the second are ignored, and a null list or entry leaves its end null.
void EventReader::read(const Json& json, std::array<std::shared_ptr<Spot>, 2>& ends) {
    ends = {};
    for (size_t index = 0; index < std::min(lengthOf(json), ends.size()); ++index) {
        if (!json[index].is_null()) readAt(index, json[index], ends[index]);
    }
}

void EventReader::read(const Json& json, CommandPtr& command) {
    if (!json.is_object()) fail("an object is expected");
    const std::string tag = cellOf(json.value(COMMAND_KEY, Json())).toText();
    // ".ViewText" is looked up as "ViewText". The test for the dot comes first, as substr(1) would
    // throw on an empty tag.
    const auto kind = tag.starts_with('.') ? kindsByName().find(tag.substr(1)) : kindsByName().end();
    if (kind == kindsByName().end()) fail(fmt::format("unknown command \"{}\"", tag));
    command = makeCommand(commandFormats()[kind->second].read(*this, json));
}

MasterCell EventReader::cellOf(const Json& json) const {
    if (json.is_number()) return json.get<double>();
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_null()) fail("a number, a boolean or a text is expected");
    return "";
}

// A null counts as an empty list, since its size is 0.
size_t EventReader::lengthOf(const Json& json) const {
    if (!json.is_array() && !json.is_null()) fail("a list is expected");
    return json.size();
}

// Joins the steps of the path: the key a, the index 2 and the key b give "a[2].b". The throw skips
// the pops in readAt, so a reader that has failed keeps its old path; fromJSON takes a new reader
// for each call.
void EventReader::fail(std::string_view reason) const {
    std::string place;
    for (const Step& step : _path) {
        if (const size_t* index = std::get_if<size_t>(&step)) {
            place += fmt::format("[{}]", *index);
        } else {
            place += fmt::format("{}{}", place.empty() ? "" : ".", std::get<std::string_view>(step));
        }
    }
    throw FormatError(fmt::format("{}: {}", printable(place.empty() ? "the map" : place), printable(reason)));
}

// Starts the object with the tag, dot included as the reader demands, and lets the kind's own
// writer add its fields.
Json EventWriter::write(const Command& command) {
    Json tagged = {{COMMAND_KEY, fmt::format(".{}", command.name())}};
    return commandFormats()[command.data.kind()].write(command.data, std::move(tagged));
}

}  // namespace eventjson

MapEventPtr MapEventUtil::fromJSON(const Json& json) {
    auto mapEvent = std::make_shared<MapEvent>();
    fromJSON(json, *mapEvent);
    return mapEvent;
}

void MapEventUtil::fromJSON(const Json& json, MapEvent& target) {
    // Reading fills a copy, so `target` keeps its old content if the reading throws. Keys that are
    // absent keep the target's values.
    MapEvent filled = target;
    eventjson::EventReader().read(json, filled);
    // Routes share the map's own spots, so that a spot's state shows through every route that ends in it.
    for (const auto& route : filled.routes) {
        // The spot read for an end serves only for its x and y; a missing end stays null.
        for (auto& end : route->spots) end = end ? filled.getSpotByPoint(end->x, end->y) : nullptr;
    }
    target = std::move(filled);
}

std::string MapEventUtil::toJson(const MapEvent& mapEvent) {
    constexpr int INDENT = 2;
    return eventjson::EventWriter::write(mapEvent).dump(INDENT, ' ', false, Json::error_handler_t::replace);
}

}  // namespace game
