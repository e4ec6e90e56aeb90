#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

/// A request's head as it has come, before anything of its body is read.
struct RequestHead {
    std::string_view method;
    std::string_view target;
    /// 10 for HTTP/1.0, 11 for HTTP/1.1.
    unsigned version = 11;
    /// Names and values in the order of their lines, a name as often as it came.
    std::vector<std::pair<std::string_view, std::string_view>> fields;
    /// The parser reads the body as chunks.
    bool isChunked = false;
};

/// What the server does with a head.
struct HeadVerdict {
    /// The status that refuses the request at once; its connection ends after it.
    std::optional<int> refusal;
    /// The target as a path and query, beginning with "/" (or "*", or the authority of a CONNECT).
    std::string target;
    /// The client waits for a "100 Continue" before it sends the body.
    bool awaitsContinue = false;
};

/// Refuses a head whose body could end in two places (so that a part of it might be read as a request of its own), an
/// HTTP/1.1 request without its one Host, a request with two logins, a target of a form that its method has no use
/// for, and an expectation other than "100-continue".
HeadVerdict checkHead(const RequestHead& head);

}  // namespace server
