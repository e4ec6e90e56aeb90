// Reads and writes the records of an event file by their field lists (JsonFields.h).

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <map>

#include "game/model/event/Command.h"
#include "game/model/event/MapEventUtil.h"
#include "game/model/master/MasterRow.h"
#include "game/model/world/Spot.h"
#include "game/model/world/SpotRoute.h"
#include "platform/core/Json.h"

namespace game {
namespace {

constexpr const char* COMMAND_KEY = "@c";

/// Calls `each(key, member)` for every field of a record.
void forEachField(auto& record, auto each) {
    // The names arrive as one text and are cut off one by one: "enabled, value" yields "enabled",
    // then "value". The comma fold runs from left to right, which keeps each name with its own
    // member.
    record.visitFields([&](std::string_view keys, auto&... members) {
        [[maybe_unused]] const auto nextKey = [&keys] {
            keys.remove_prefix(keys.find_first_not_of(", "));
            const std::string_view key = keys.substr(0, keys.find(','));
            keys.remove_prefix(key.size());
            return key;
        };
        (each(nextKey(), members), ...);
    });
}

// Tells records, which list their fields, from plain values, so that the right overload of read
// and write is chosen.
template <class T>
concept HasFields = requires(T& record) { record.visitFields([](auto&&...) {}); };

// Walks the JSON and the records together, picking an overload of read by the type of each member.
// The path of keys and positions is kept along the way so that an error can say where it happened.
class EventReader {
public:
    /// A key that is absent leaves its field alone, and one that the record does not know is ignored.
    template <HasFields Record>
    void read(const Json& json, Record& record) {
        // A null in place of an object leaves the record as it was.
        if (json.is_null()) return;
        if (!json.is_object()) fail("an object is expected");
        forEachField(record, [&](std::string_view key, auto& member) {
            const auto value = json.find(key);
            if (value != json.end()) readAt(key, *value, member);
        });
    }

private:
    /// A key, or a position in a list.
    using Step = std::variant<std::string_view, size_t>;

    void readAt(Step step, const Json& json, auto& value) {
        // The step goes on before the read so that fail can name it. After an exception it stays
        // on the path, so a reader is not meant to be used again.
        _path.push_back(step);
        read(json, value);
        _path.pop_back();
    }

    // Single values go through a cell, so the JSON type need not match the field's type; the cell
    // does the conversion.
    void read(const Json& json, int& value) { value = cellOf(json).toInt(); }
    void read(const Json& json, bool& value) { value = cellOf(json).toBool(); }
    void read(const Json& json, std::string& value) { value = cellOf(json).toText(); }
    void read(const Json& json, double& value) {
        const double number = cellOf(json).toNumber();
        // NaN and infinity become 0, since JSON has no numbers for them.
        value = std::isfinite(number) ? number : 0;
    }

    template <class T>
    void read(const Json& json, std::optional<T>& value) {
        // A null clears the optional; otherwise a default value is created and then filled.
        value.reset();
        if (!json.is_null()) read(json, value.emplace());
    }

    template <class T>
    void read(const Json& json, std::vector<T>& list) {
        // Replaces the old list instead of merging into it. Elements start from their defaults, so
        // absent keys do not pick up values from earlier content.
        list.assign(lengthOf(json), T{});
        for (size_t index = 0; index < list.size(); ++index) readAt(index, json[index], list[index]);
    }

    /// The two ends of a route, of which either may be missing.
    void read(const Json& json, std::array<std::shared_ptr<Spot>, 2>& ends) {
        ends = {};
        // Entries after the second are ignored. A null entry is skipped because the pointer
        // overload would reject it, and so that end stays empty.
        for (size_t index = 0; index < std::min(lengthOf(json), ends.size()); ++index) {
            if (!json[index].is_null()) readAt(index, json[index], ends[index]);
        }
    }

    template <class T>
    void read(const Json& json, std::shared_ptr<T>& record) {
        if (!json.is_object()) fail("an object is expected");
        // A new object is needed here: fromJSON works on a copy of the map that still shares its
        // pointers, and filling the old object would change the target before the read has
        // succeeded.
        record = std::make_shared<T>();
        read(json, *record);
    }

    void read(const Json& json, Command& command) {
        // A missing tag is read as an empty text, which is reported as an unknown command.
        const std::string tag = cellOf(json.value(COMMAND_KEY, Json())).toText();
        const auto reader = COMMAND_MAP.find(tag);
        if (reader == COMMAND_MAP.end()) fail(fmt::format("unknown command \"{}\"", tag));
        reader->second(*this, json, command);
    }

    // Null becomes an empty text, while lists and objects are refused.
    MasterCell cellOf(const Json& json) const {
        if (json.is_number()) return json.get<double>();
        if (json.is_boolean()) return json.get<bool>();
        if (json.is_string()) return json.get<std::string>();
        if (!json.is_null()) fail("a number, a boolean or a text is expected");
        return "";
    }

    size_t lengthOf(const Json& json) const {
        if (!json.is_array() && !json.is_null()) fail("a list is expected");
        // A null has size 0 and so counts as an empty list.
        return json.size();
    }

    // Writes the path as in "events[3].x", built from the steps "events", 3 and "x". A dot goes
    // only before a key that is not the first step, and an empty path reads "the map".
    [[noreturn]] void fail(std::string_view reason) const {
        std::string place;
        for (const Step& step : _path) {
            if (const size_t* index = std::get_if<size_t>(&step)) {
                place += fmt::format("[{}]", *index);
            } else {
                place += fmt::format("{}{}", place.empty() ? "" : ".", std::get<std::string_view>(step));
            }
        }
        throw FormatError(fmt::format("{}: {}", place.empty() ? "the map" : place, reason));
    }

    using CommandTable = std::map<std::string, void (*)(EventReader&, const Json&, Command&)>;

    template <class... Kinds>
    static CommandTable tableOf(std::type_identity<std::variant<Kinds...>>) {
        return {{std::string(".") + Kinds::NAME, [](EventReader& reader, const Json& json, Command& command) {
                     reader.read(json, command.data.emplace<Kinds>());
                 }}...};
    }

    static const CommandTable COMMAND_MAP;

    std::vector<Step> _path;
};

const EventReader::CommandTable EventReader::COMMAND_MAP = tableOf(std::type_identity<cmd::Any>{});

struct EventWriter {
    template <HasFields Record>
    static Json write(const Record& record, Json json = Json::object()) {
        // Fields are added to the object passed in, so entries already there are kept. Fields with
        // default values are written too.
        forEachField(record, [&](std::string_view key, const auto& member) { json[std::string(key)] = write(member); });
        // The key is written without a value. Reading skips it, as hitArea is not in the event's
        // field list.
        if constexpr (std::is_same_v<Record, Event>) json["hitArea"] = nullptr;
        if constexpr (std::is_same_v<Record, RoomRoute>) json["targetSpot"] = nullptr;
        return json;
    }

    static Json write(const Command& command) {
        const Json tagged = {{COMMAND_KEY, fmt::format(".{}", command.name())}};
        return std::visit([&](const auto& data) { return write(data, tagged); }, command.data);
    }

    static Json write(int value) { return value; }
    static Json write(bool value) { return value; }
    static Json write(double value) { return value; }
    // An empty text is written as null, which cellOf turns back into an empty text.
    static Json write(const std::string& text) { return text.empty() ? Json() : Json(text); }

    /// An optional or a pointer.
    template <class Holder>
        requires requires(const Holder& holder) { *holder; }
    static Json write(const Holder& holder) {
        // What is pointed to is written out in full, so a spot shared by several routes appears
        // once in each of them.
        return holder ? write(*holder) : Json();
    }

    // A std::string is a range as well, but its own overload above is preferred because it is not
    // a template.
    template <std::ranges::range List>
    static Json write(const List& list) {
        Json json = Json::array();
        for (const auto& element : list) json.push_back(write(element));
        return json;
    }
};

}  // namespace

MapEventPtr MapEventUtil::fromJSON(const Json& json) {
    auto mapEvent = std::make_shared<MapEvent>();
    fromJSON(json, *mapEvent);
    return mapEvent;
}

void MapEventUtil::fromJSON(const Json& json, MapEvent& target) {
    // Works on a copy, so an exception leaves the target unchanged, and keys absent from the JSON
    // keep the target's values.
    MapEvent filled = target;
    EventReader().read(json, filled);
    // Routes share the map's own spots, so that a spot's state shows through every route that ends in it.
    for (const auto& route : filled.routes) {
        // Reading made a separate Spot for each end. It is swapped for the map's spot at the same
        // tile, or null if there is none; findRoute and findRoutes compare addresses and depend on
        // this.
        for (auto& end : route->spots) end = end ? filled.getSpotByPoint(end->x, end->y) : nullptr;
    }
    target = std::move(filled);
}

std::string MapEventUtil::toJson(const MapEvent& mapEvent) {
    constexpr int INDENT = 2;
    // Bytes that are not valid UTF-8 are written as the replacement character; by default the dump
    // would throw.
    return EventWriter::write(mapEvent).dump(INDENT, ' ', false, Json::error_handler_t::replace);
}

}  // namespace game
