#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

/// The bytes of a head as they come, before the parser reads them: the method is a token, every line ends in CR LF,
/// and none begins with a space or a tab (the parser would join it to the line before).
class HeadLines {
public:
    enum class Verdict { MORE, WHOLE, REFUSED };

    /// `arrived` holds all that has come since the last request, the bytes given before included.
    Verdict take(std::string_view arrived);
    /// What comes before the head: one empty line, which a client may send after a body, and which is let pass.
    std::size_t skipped() const { return _skipped; }
    /// The request line has come whole.
    bool isRequestLineWhole() const { return _lineStarts > 0; }

private:
    bool _isStartKnown = false;
    bool _isMethodWhole = false;
    std::size_t _skipped = 0;
    /// Where the head has been read to, and where the line under way begins, after what is skipped.
    std::size_t _read = 0;
    std::size_t _lineStarts = 0;
};

/// A request's head as it has come, before anything of its body is read.
struct RequestHead {
    std::string_view method;
    std::string_view target;
    /// 10 for HTTP/1.0, 11 for HTTP/1.1 (the parser reads no other).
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
    /// The connection stays open for another request after the answer.
    bool isKeptAlive = false;
};

/// Refuses a head whose body could end in two places (so that a part of it might be read as a request of its own), an
/// HTTP/1.1 request without its one Host, a Host that is no host and port, a request with two logins, a target that is
/// no URI of a form that its method has use for, and an expectation other than "100-continue".
HeadVerdict checkHead(const RequestHead& head);

}  // namespace server
