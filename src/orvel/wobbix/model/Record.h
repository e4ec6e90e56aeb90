#pragma once

#include <optional>
#include <string>
#include <vector>

#include "orvel/Prelude.h"
#include "platform/core/Json.h"
#include "platform/io/ObjectCodec.h"

namespace orvel {

/// What is printed in place of a token, a password or an address that holds one.
constexpr const char* SECRET_MASK = "********";

/// Whether a record's JSON comes from the server, or from this device, which has stored it under its class's name.
enum class RecordSource { SERVER, STORE };

/// Turns a JSON value into a field's type; one of another kind gives the type's empty value.
struct RecordField {
    RecordField() = delete;

    static void read(const Json& value, std::string& field, RecordSource);
    static void read(const Json& value, bool& field, RecordSource);
    static void read(const Json& value, int& field, RecordSource);
    static void read(const Json& value, double& field, RecordSource);
    /// A date: ISO 8601 text, or milliseconds.
    static void read(const Json& value, std::optional<Millis>& field, RecordSource);
    static void read(const Json& value, Json& field, RecordSource) { field = value; }
    template <class R>
    static void read(const Json& value, std::optional<R>& field, RecordSource source) {
        if (!value.is_null()) read(value, field.emplace(), source);
    }
    template <class R>
    static void read(const Json& value, std::vector<R>& field, RecordSource source) {
        if (!value.is_array()) return;
        for (const Json& element : value) read(element, field.emplace_back(), source);
    }
    template <class R>
    static void read(const Json& value, R& field, RecordSource source) {
        field = source == RecordSource::STORE ? R::restore(value) : R::parse(value);
    }

    template <class T>
    static Json write(const T& field) {
        if constexpr (requires { field.store(); }) {
            return field.store();
        } else {
            return field;
        }
    }
    template <class T>
    static Json write(const std::optional<T>& field) {
        return field ? write(*field) : Json();
    }
    template <class R>
    static Json write(const std::vector<R>& field) {
        Json list = Json::array();
        for (const R& element : field) list.push_back(write(element));
        return list;
    }
};

/// The base of the server's records. `R` gives its `NAME`, and lists its fields in `visitFields(record, visit)`.
template <class R>
struct Record {
    /// Copies the keys that the record declares. Throws a FormatError for anything but an object.
    static R parse(const Json& object) { return read(object, RecordSource::SERVER); }
    /// The reverse of store().
    static R restore(const Json& stored) { return read(typedFields(stored, alias(), R::NAME), RecordSource::STORE); }

    Json store() const {
        Json fields = Json::object();
        R::visitFields(self(), [&](const char* key, const auto& field) { fields[key] = RecordField::write(field); });
        return typedObject(alias(), std::move(fields));
    }
    std::string toString() const {
        std::string fields;
        R::visitFields(self(), [&](const char* key, const auto& field) {
            fields += (fields.empty() ? "" : ",") + std::string(key) + "=" + writeJson(RecordField::write(field));
        });
        return R::NAME + ("{" + fields + "}");
    }

private:
    static std::string alias() { return std::string("orvel.wobbix.model.") + R::NAME; }
    static R read(const Json& object, RecordSource source) {
        if (!object.is_object()) throw FormatError(std::string(R::NAME) + ": an object was expected");
        R record;
        R::visitFields(record, [&](const char* key, auto& field) {
            if (object.contains(key)) RecordField::read(object[key], field, source);
        });
        return record;
    }
    const R& self() const { return static_cast<const R&>(*this); }
};

/// The member `key` of a plain object as a `T`; the empty value when there is no such member, or no object.
template <class T>
T memberAs(const Json& object, const char* key) {
    T field{};
    if (object.contains(key)) RecordField::read(object[key], field, RecordSource::SERVER);
    return field;
}

}  // namespace orvel
