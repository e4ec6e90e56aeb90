#include "orvel/wobbix/model/Record.h"

#include <cstdlib>

#include "orvel/time/ISO8601Util.h"

namespace orvel {

void RecordField::read(const Json& value, std::string& field, RecordSource) {
    if (value.is_string()) field = value;
    if (value.is_number() || value.is_boolean()) field = writeJson(value);
}

void RecordField::read(const Json& value, bool& field, RecordSource) {
    field = value.is_boolean() ? value.get<bool>() : value.is_number() && value != 0;
}

void RecordField::read(const Json& value, int& field, RecordSource source) {
    double number = 0;
    read(value, number, source);
    field = toInt32(number);
}

void RecordField::read(const Json& value, double& field, RecordSource) {
    if (value.is_number()) field = value;
    if (!value.is_string()) return;
    char* rest = nullptr;
    const double number = std::strtod(value.get_ref<const std::string&>().c_str(), &rest);
    if (*rest == '\0') field = number;
}

void RecordField::read(const Json& value, std::optional<Millis>& field, RecordSource) {
    if (value.is_number()) field = toMillis(value);
    if (value.is_string()) field = ISO8601Util::parseDateTimeString(value.get<std::string>());
}

}  // namespace orvel
