#include "orvel/wobbix/model/JsonRpcError.h"

#include <fmt/format.h>

#include "orvel/wobbix/model/Record.h"

namespace orvel {

JsonRpcError::JsonRpcError(int code, const std::string& message) : JsonRpcError(code, message, nullptr) {}

JsonRpcError::JsonRpcError(int code, const std::string& message, const Json& data)
    : Error(message), _code(code), _data(std::make_shared<Json>(data)) {}

JsonRpcError JsonRpcError::parse(const Json& object) {
    return {memberAs<int>(object, "code"), memberAs<std::string>(object, "message"), memberAs<Json>(object, "data")};
}

JsonRpcError JsonRpcError::internal(const Json& data) {
    return {ErrorCode::INTERNAL_ERROR, "Internal error", data};
}

JsonRpcError JsonRpcError::from(const Failure& failure) {
    if (const auto* error = failure.as<JsonRpcError>()) return *error;
    // The web requests fail with nothing else: no answer came, which is the network's failure, not the server's.
    const bool isUnanswered = failure.as<IoError>() != nullptr;
    JsonRpcError error(ErrorCode::INTERNAL_ERROR, isUnanswered ? "Network error" : "Internal error", failure.message());
    error._isUnanswered = isUnanswered;
    return error;
}

bool JsonRpcError::isNoEntity() const {
    return data().is_string() && data().get<std::string>().find("No entity") != std::string::npos;
}

std::string JsonRpcError::toString() const {
    return fmt::format("JsonRpcError{{code={},data={},message={}}}", _code, writeJson(data()), what());
}

}  // namespace orvel
