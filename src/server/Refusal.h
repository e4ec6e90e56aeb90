#pragma once

#include "server/Prelude.h"

namespace server {

/// An answer of no, which the caller gets as a JSON-RPC error. The message is the error's data.
class Refusal : public Error {
public:
    struct Kind {
        int code;
        const char* title;
        /// Of a REST reply.
        int status;
    };

    static constexpr Kind PARSE_ERROR{-32700, "Parse error", 400};
    static constexpr Kind INVALID_REQUEST{-32600, "Invalid Request", 400};
    static constexpr Kind METHOD_NOT_FOUND{-32601, "Method not found", 404};
    static constexpr Kind INVALID_PARAMS{-32602, "Invalid params", 400};
    static constexpr Kind INTERNAL_ERROR{-32603, "Internal error", 500};
    static constexpr Kind UNAUTHORIZED{401, "Unauthorized", 401};
    /// Unlike 401, which tells the client that its login is void.
    static constexpr Kind FORBIDDEN{403, "Forbidden", 403};
    static constexpr Kind NOT_FOUND{404, "Not found", 404};
    static constexpr Kind TOO_LARGE{413, "Too large", 413};
    static constexpr Kind TOO_MANY_TRIES{429, "Too many tries", 429};
    static constexpr Kind NOT_OFFERED{501, "Not offered", 501};
    /// Nothing of the call was kept, for the server's disk is full; what was stored before stays.
    static constexpr Kind INSUFFICIENT_STORAGE{507, "Insufficient storage", 507};
    /// Nothing was done, for the server cannot hold the answer now; it says when to ask again (`Retry-After`).
    static constexpr Kind UNAVAILABLE{503, "Service unavailable", 503};
    static constexpr Kind INVALID_MIXI_AUTH{1006, "Invalid mixi auth", 401};
    static constexpr Kind INVALID_TWITTER_AUTH{1007, "Invalid twitter auth", 401};
    static constexpr Kind INVALID_FACEBOOK_AUTH{1008, "Invalid facebook auth", 401};
    static constexpr Kind INVALID_REFRESH_TOKEN{1100, "Invalid refresh token", 401};
    static constexpr Kind INVALID_ACCESS_TOKEN{1101, "Invalid access token", 401};
    static constexpr Kind EXPIRED_ACCESS_TOKEN{1102, "Expired access token", 401};

    Refusal(const Kind& kind, const std::string& reason) : Error(reason), kind(kind) {}

    /// Of a call that the disk had no room for.
    static Refusal diskFull() {
        return {INSUFFICIENT_STORAGE, "The server's disk is full, so nothing of the call was kept"};
    }

    /// Of an upload past what the server holds of those on their way.
    static Refusal uploadsFull() {
        return {INSUFFICIENT_STORAGE,
                "The server holds as many uploads on their way as it may, so nothing of the call was kept; send it "
                "again in a while"};
    }

    /// Of a large answer that neither the disk nor the memory kept for answers has room for now.
    static Refusal answersFull() {
        return {UNAVAILABLE,
                "The server holds as many answers waiting for their readers as it may, so this one was not sent; ask "
                "again in a while"};
    }

    Json toJson() const { return {{"code", kind.code}, {"message", kind.title}, {"data", what()}}; }

    Kind kind;
};

}  // namespace server
