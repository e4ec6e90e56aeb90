#pragma once

#include <memory>
#include <string>

#include "orvel/Prelude.h"
#include "platform/core/JsonFwd.h"

namespace orvel {

/// The error codes that the client acts on.
struct ErrorCode {
    ErrorCode() = delete;

    static constexpr int UNAUTHORIZED = 401;
    static constexpr int INVALID_MIXI_AUTH = 1006;
    static constexpr int INVALID_TWITTER_AUTH = 1007;
    static constexpr int INVALID_FACEBOOK_AUTH = 1008;
    static constexpr int INVALID_REFRESH_TOKEN = 1100;
    static constexpr int INVALID_ACCESS_TOKEN = 1101;
    static constexpr int EXPIRED_ACCESS_TOKEN = 1102;
    static constexpr int ACCESS_TOKEN_USER_NOT_FOUND = 1103;
    /// Also a failed transport, and a reply that cannot be read.
    static constexpr int INTERNAL_ERROR = -32603;
};

/// What every server call fails with.
class JsonRpcError : public Error {
public:
    JsonRpcError(int code, const std::string& message);
    JsonRpcError(int code, const std::string& message, const Json& data);

    static JsonRpcError parse(const Json& object);
    static JsonRpcError internal(const Json& data);
    /// The failure itself if it is one of these, else an internal error that tells of it.
    static JsonRpcError from(const Failure& failure);

    int code() const { return _code; }
    std::string message() const { return what(); }
    const Json& data() const { return *_data; }
    /// The server does not know the tokens or the user.
    bool isNoEntity() const;
    /// No answer came, as the network failed or the transfer stalled: the server may or may not have acted.
    bool isUnanswered() const { return _isUnanswered; }
    std::string toString() const;

private:
    int _code;
    std::shared_ptr<const Json> _data;
    bool _isUnanswered = false;
};

}  // namespace orvel
