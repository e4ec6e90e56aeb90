/*
 * Writes debug lines through Log, including readable listings of JSON values. Both listings use
 * textForm(), which prints strings without quotes and everything else as JSON.
 */
#include "orvel/util/Console.h"

#include "platform/core/Json.h"

namespace orvel {
namespace {

std::string textForm(const Json& value) {
    return value.is_string() ? value.get<std::string>() : writeJson(value);
}

}  // namespace

void Console::log(std::string_view text) {
    Log::write(Log::Level::DEBUG, text);
}

void Console::warning(std::string_view text) {
    Log::warning("## WARNING ##: {}", text);
}

void Console::border() {
    log("=============================");
}

void Console::dump(const Json& object, const std::vector<std::string>& keys) {
    const auto line = [](const std::string& key, const Json& value) { Log::debug("\t{} : {};", key, textForm(value)); };
    Log::debug("{}{{", object.type_name());
    // A key the object lacks is listed with a null value instead of being looked up.
    for (const auto& key : keys) line(key, object.contains(key) ? object[key] : Json());
    if (keys.empty())
        for (const auto& entry : object.items()) line(entry.key(), entry.value());
    log("}");
}

void Console::dumpArray(const Json& array, const std::string& indent) {
    log(indent + "[");
    for (const Json& element : array) {
        if (element.is_array()) {
            // Each level adds a tab. Objects inside an array are not unfolded but written as JSON
            // on one line.
            dumpArray(element, indent + "\t");
        } else {
            log(indent + "\t" + textForm(element));
        }
        // The comma gets its own line after every element, the last one included.
        log(indent + "\t,");
    }
    log(indent + "]");
}

}  // namespace orvel
