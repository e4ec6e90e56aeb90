#pragma once

#include <string_view>

#include "platform/core/Bytes.h"
#include "platform/core/JsonFwd.h"

namespace platform {

// The object serialisation: a value is its length and its CRC-32 (four big-endian bytes each), then its JSON text.
// So values can stand between other fields, and damage is always noticed. Errors are FormatErrors that name `source`.

Bytes encodeObject(const Json& value);
/// `bytes` hold exactly one value.
Json decodeObject(ByteView bytes, std::string_view source);
/// Reads the value at the front of `bytes` and moves `bytes` past it.
Json takeObject(ByteView& bytes, std::string_view source);

/// An object's fields, recorded under its class's alias.
Json typedObject(std::string_view alias, Json fields);
/// The fields of a typed object; throws when the value is not of that class.
const Json& typedFields(const Json& value, std::string_view alias, std::string_view source);

}  // namespace platform
