/*
 * Offers shorthands by severity that all end in log() with the level filled in. The logger keeps
 * no records itself and reaches the server through the client it was made with.
 */
#pragma once

#include <string>

#include "orvel/Prelude.h"
#include "orvel/wobbix/model/SystemLogLevel.h"
#include "platform/core/Json.h"

namespace orvel {

// Only declared, because Wobbix.h includes this header for its logger member.
class Wobbix;

/// Sends single records to the server's log. One that cannot be sent is lost.
class WobbixLogger {
public:
    explicit WobbixLogger(Wobbix& client) : _client(client) {}

    void log(SystemLogLevel level, const std::string& tag, const Json& data = nullptr);
    void debug(const std::string& tag, const Json& data = nullptr) { log(SystemLogLevel::DEBUG, tag, data); }
    void info(const std::string& tag, const Json& data = nullptr) { log(SystemLogLevel::INFO, tag, data); }
    void warn(const std::string& tag, const Json& data = nullptr) { log(SystemLogLevel::WARN, tag, data); }
    void error(const std::string& tag, const Json& data = nullptr) { log(SystemLogLevel::ERROR, tag, data); }
    void fatal(const std::string& tag, const Json& data = nullptr) { log(SystemLogLevel::FATAL, tag, data); }

private:
    // The client owns this logger and passes itself in, so the reference lives long enough.
    Wobbix& _client;
};

}  // namespace orvel
