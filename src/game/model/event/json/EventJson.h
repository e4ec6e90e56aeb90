#pragma once

// Reads and writes the records of an event file by their field lists (JsonFields.h). The map's own records are read
// in EventJson.cpp; the commands, a hundred kinds, in one file for each file of commands/, so that each compiles in
// a few seconds.

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/model/event/Command.h"
#include "game/model/event/MapEvent.h"
#include "platform/core/Json.h"

namespace game {

class MasterCell;
struct Spot;

namespace eventjson {

/// The key under which an event file names a command, as in "@c": ".ViewText".
inline constexpr const char* COMMAND_KEY = "@c";

// The helpers that walk the fields stay out of line, so that each record is a short list of calls.

/// Takes the first of the comma-separated names off `keys`.
std::string_view takeKey(std::string_view& keys);
/// Null where the object lacks the key.
const Json* fieldOf(const Json& json, std::string_view key);
void putField(Json& json, std::string_view key, Json value);

/// Calls `each(key, member)` for every field of a record.
void forEachField(auto& record, auto each) {
    record.visitFields([&](std::string_view keys, auto&... members) { (each(takeKey(keys), members), ...); });
}

template <class T>
concept HasFields = requires(T& record) { record.visitFields([](auto&&...) {}); };

class EventReader {
public:
    /// A key that is absent leaves its field alone, and one that the record does not know is ignored.
    template <HasFields Record>
    void read(const Json& json, Record& record) {
        if (json.is_null()) return;
        if (!json.is_object()) fail("an object is expected");
        forEachField(record, [&](std::string_view key, auto& member) {
            if (const Json* value = fieldOf(json, key)) readAt(key, *value, member);
        });
    }

private:
    /// A key, or a position in a list.
    using Step = std::variant<std::string_view, size_t>;

    [[gnu::noinline]] void readAt(Step step, const Json& json, auto& value) {
        _path.push_back(step);
        read(json, value);
        _path.pop_back();
    }

    void read(const Json& json, int& value);
    void read(const Json& json, bool& value);
    void read(const Json& json, std::string& value);
    void read(const Json& json, double& value);
    /// The two ends of a route, of which either may be missing.
    void read(const Json& json, std::array<std::shared_ptr<Spot>, 2>& ends);
    void read(const Json& json, CommandPtr& command);

    template <class T>
    void read(const Json& json, std::optional<T>& value) {
        value.reset();
        if (!json.is_null()) read(json, value.emplace());
    }

    template <class T>
    void read(const Json& json, std::vector<T>& list) {
        list.assign(lengthOf(json), T{});
        for (size_t index = 0; index < list.size(); ++index) readAt(index, json[index], list[index]);
    }

    template <class T>
    void read(const Json& json, std::shared_ptr<T>& record) {
        if (!json.is_object()) fail("an object is expected");
        record = std::make_shared<T>();
        read(json, *record);
    }

    MasterCell cellOf(const Json& json) const;
    size_t lengthOf(const Json& json) const;
    [[noreturn]] void fail(std::string_view reason) const;

    std::vector<Step> _path;
};

struct EventWriter {
    template <HasFields Record>
    static Json write(const Record& record, Json json = Json::object()) {
        forEachField(record, [&](std::string_view key, const auto& member) { putField(json, key, write(member)); });
        if constexpr (std::is_same_v<Record, Event>) json["hitArea"] = nullptr;
        if constexpr (std::is_same_v<Record, RoomRoute>) json["targetSpot"] = nullptr;
        return json;
    }

    static Json write(const Command& command);
    static Json write(int value) { return value; }
    static Json write(bool value) { return value; }
    static Json write(double value) { return value; }
    static Json write(const std::string& text) { return text.empty() ? Json() : Json(text); }

    /// An optional or a pointer.
    template <class Holder>
        requires requires(const Holder& holder) { *holder; }
    static Json write(const Holder& holder) {
        return holder ? write(*holder) : Json();
    }

    template <std::ranges::range List>
    static Json write(const List& list) {
        Json json = Json::array();
        for (const auto& element : list) json.push_back(write(element));
        return json;
    }
};

/// How one kind of command is read and written.
struct CommandFormat {
    cmd::Any (*read)(EventReader& reader, const Json& json) = nullptr;
    /// Adds the command's fields to `tagged`, which names its kind.
    Json (*write)(const cmd::Any& command, Json tagged) = nullptr;
};

/// By the place of each kind in `cmd::All`.
using CommandFormats = std::array<CommandFormat, cmd::All::SIZE>;

template <class... Kinds>
void addFormats(CommandFormats& formats, cmd::List<Kinds...> /*list*/) {
    ((formats[cmd::KIND<Kinds>] = {
          [](EventReader& reader, const Json& json) -> cmd::Any {
              Kinds command;
              reader.read(json, command);
              return command;
          },
          [](const cmd::Any& command, Json tagged) { return EventWriter::write(*command.as<Kinds>(), tagged); }}),
     ...);
}

// Each in a file of its own.
void addFlowFormats(CommandFormats& formats);
void addMessageFormats(CommandFormats& formats);
void addPartyFormats(CommandFormats& formats);
void addCharacterFormats(CommandFormats& formats);
void addScreenFormats(CommandFormats& formats);
void addItemFormats(CommandFormats& formats);
void addStageFormats(CommandFormats& formats);

}  // namespace eventjson
}  // namespace game
