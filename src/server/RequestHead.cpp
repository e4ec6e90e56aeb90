#include "server/RequestHead.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ranges>

namespace server {
namespace {

constexpr int BAD_REQUEST = 400;
constexpr int EXPECTATION_FAILED = 417;
/// A coding other than chunks, which the server cannot undo.
constexpr int NOT_IMPLEMENTED = 501;

bool isSameWord(std::string_view text, std::string_view word) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(text, word, {}, lower, lower);
}

bool beginsWithWord(std::string_view text, std::string_view word) {
    return isSameWord(text.substr(0, word.size()), word);
}

/// Without the spaces and tabs around it.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int countOf(const RequestHead& head, std::string_view name) {
    return static_cast<int>(
        std::ranges::count_if(head.fields, [&](const auto& field) { return isSameWord(field.first, name); }));
}

/// The members of a list that may be split over several lines of the same name, without the empty ones.
std::vector<std::string_view> membersOf(const RequestHead& head, std::string_view name) {
    std::vector<std::string_view> members;
    for (const auto& [field, value] : head.fields) {
        if (!isSameWord(field, name)) continue;
        for (const auto part : std::views::split(value, ',')) {
            const std::string_view member = trimmed(std::string_view(part.begin(), part.end()));
            if (!member.empty()) members.push_back(member);
        }
    }
    return members;
}

/// Where the body ends must follow from the head beyond doubt: from its Content-Length (which the parser checks), or
/// from its chunks and nothing else.
std::optional<int> framingRefusal(const RequestHead& head) {
    if (countOf(head, "Transfer-Encoding") == 0) return std::nullopt;
    // HTTP/1.0 knows no codings; and a length beside them is a second answer to where the body ends.
    if (head.version < 11 || countOf(head, "Content-Length") > 0) return BAD_REQUEST;
    const std::vector<std::string_view> codings = membersOf(head, "Transfer-Encoding");
    const auto isChunks = [](std::string_view coding) { return isSameWord(coding, "chunked"); };
    if (codings.empty() || !isChunks(codings.back()) || std::ranges::count_if(codings, isChunks) > 1 || !head.isChunked)
        return BAD_REQUEST;
    if (codings.size() > 1) return NOT_IMPLEMENTED;
    return std::nullopt;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// What a method may hold: letters, digits and "!#$%&'*+-.^_`|~".
bool isTokenByte(char c) {
    constexpr std::string_view OTHERS = "!#$%&'*+-.^_`|~";
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || OTHERS.find(c) != std::string_view::npos;
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// What a URI's parts may hold as it stands: letters, digits and "-._~", and the delimiters "!$&'()*+,;=".
bool isUnreservedOrDelimiter(char c) {
    constexpr std::string_view OTHERS = "-._~!$&'()*+,;=";
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || OTHERS.find(c) != std::string_view::npos;
}

/// Each byte is one that `isKept` lets stand, or a "%" and two hex digits.
bool isEscaped(std::string_view text, bool (*isKept)(char)) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            if (!isKept(text[at])) return false;
        } else if (text.size() - at < 3 || !isHexDigit(text[at + 1]) || !isHexDigit(text[at + 2])) {
            return false;
        } else {
            at += 2;
        }
    }
    return true;
}

/// A path and its query, or a query alone: no space, no control byte and nothing above 0x7F, which a client escapes.
bool isPathAndQuery(std::string_view text) {
    return isEscaped(text,
                     [](char c) { return isUnreservedOrDelimiter(c) || c == ':' || c == '@' || c == '/' || c == '?'; });
}

/// The host of a host and port ("x", "x:80", "[::1]:80", or empty), as a Host line or a target names them; none when
/// the text is no such thing. A login before the host is none.
std::optional<std::string_view> hostOf(std::string_view authority) {
    std::size_t hostEnds = 0;
    if (authority.starts_with('[')) {
        // An IP address of another kind than the four numbers.
        hostEnds = authority.find(']');
        if (hostEnds == std::string_view::npos || hostEnds == 1 ||
            !std::ranges::all_of(authority.substr(1, hostEnds - 1),
                                 [](char c) { return isUnreservedOrDelimiter(c) || c == ':'; }))
            return std::nullopt;
        ++hostEnds;
    } else {
        hostEnds = std::min(authority.find(':'), authority.size());
        if (!isEscaped(authority.substr(0, hostEnds), isUnreservedOrDelimiter)) return std::nullopt;
    }
    const std::string_view port = authority.substr(hostEnds);
    if (!port.empty() && (port[0] != ':' || !std::ranges::all_of(port.substr(1), isDigit))) return std::nullopt;
    return authority.substr(0, hostEnds);
}

/// The path and query of an absolute target, "http://host:port/path?query"; none when it is no such target.
std::optional<std::string> pathOfAbsolute(std::string_view target) {
    for (const std::string_view scheme : std::array{"http://", "https://"}) {
        if (!beginsWithWord(target, scheme)) continue;
        const std::string_view rest = target.substr(scheme.size());
        const std::size_t authorityEnds = std::min(rest.find_first_of("/?"), rest.size());
        // Such a target always names its host.
        const std::optional<std::string_view> host = hostOf(rest.substr(0, authorityEnds));
        const std::string_view path = rest.substr(authorityEnds);
        if (!host || host->empty() || !isPathAndQuery(path)) return std::nullopt;
        return path.starts_with('/') ? std::string(path) : "/" + std::string(path);
    }
    return std::nullopt;
}

/// The target as the backend reads it; none when it is no URI, or its form does not suit the method.
std::optional<std::string> targetOf(std::string_view method, std::string_view target) {
    if (target.starts_with('/')) return isPathAndQuery(target) ? std::optional(std::string(target)) : std::nullopt;
    if (auto path = pathOfAbsolute(target)) return path;
    // The asterisk asks about the server as a whole, and a host and its port where to tunnel to.
    if (target == "*") return method == "OPTIONS" ? std::optional(std::string(target)) : std::nullopt;
    const std::optional<std::string_view> host = method == "CONNECT" ? hostOf(target) : std::nullopt;
    const bool isAuthority = host && !host->empty() && host->size() < target.size();
    return isAuthority ? std::optional(std::string(target)) : std::nullopt;
}

/// Whether the connection may carry another request: HTTP/1.1 keeps it unless told to close, HTTP/1.0 closes it
/// unless told to keep it. The options of every Connection line count.
bool isKeptAlive(const RequestHead& head) {
    const std::vector<std::string_view> options = membersOf(head, "Connection");
    const auto isGiven = [&](std::string_view option) {
        return std::ranges::any_of(options, [&](std::string_view given) { return isSameWord(given, option); });
    };
    return !isGiven("close") && (head.version >= 11 || isGiven("keep-alive"));
}

}  // namespace

HeadLines::Verdict HeadLines::take(std::string_view arrived) {
    if (!_isStartKnown) {
        if (arrived.empty() || arrived == "\r") return Verdict::MORE;
        _isStartKnown = true;
        _skipped = arrived.starts_with("\r\n") ? 2 : 0;
    }
    const std::string_view head = arrived.substr(_skipped);
    for (; _read < head.size(); ++_read) {
        const char c = head[_read];
        // A line that continues the one before it, or a space before the first field or before the method.
        if (_read == _lineStarts && (c == ' ' || c == '\t')) return Verdict::REFUSED;
        // A byte that no method holds is refused as it comes: a TLS hello's first, say, sent to the plain port.
        if (!_isMethodWhole) {
            if (c == ' ') _isMethodWhole = true;
            if (c == ' ' || isTokenByte(c)) continue;
            return Verdict::REFUSED;
        }
        // A line feed alone; one after its CR is passed over below.
        if (c == '\n') return Verdict::REFUSED;
        if (c != '\r') continue;
        if (_read + 1 == head.size()) return Verdict::MORE;
        if (head[_read + 1] != '\n') return Verdict::REFUSED;
        // The empty line that ends the head; the only one that may come before the request line is skipped.
        if (_read == _lineStarts) return _read == 0 ? Verdict::REFUSED : Verdict::WHOLE;
        _lineStarts = ++_read + 1;
    }
    return Verdict::MORE;
}

HeadVerdict checkHead(const RequestHead& head) {
    if (const auto refusal = framingRefusal(head)) return {.refusal = refusal};
    const int hosts = countOf(head, "Host");
    if (hosts > 1 || (hosts == 0 && head.version >= 11)) return {.refusal = BAD_REQUEST};
    const auto host =
        std::ranges::find_if(head.fields, [](const auto& field) { return isSameWord(field.first, "Host"); });
    if (host != head.fields.end() && !hostOf(host->second)) return {.refusal = BAD_REQUEST};
    if (countOf(head, "Authorization") > 1) return {.refusal = BAD_REQUEST};
    std::optional<std::string> target = targetOf(head.method, head.target);
    if (!target) return {.refusal = BAD_REQUEST};

    const std::vector<std::string_view> expectations = membersOf(head, "Expect");
    if (!std::ranges::all_of(expectations, [](std::string_view member) { return isSameWord(member, "100-continue"); }))
        return {.refusal = EXPECTATION_FAILED};
    // An HTTP/1.0 client cannot read a 100, and does not wait for one.
    return {.target = std::move(*target),
            .awaitsContinue = !expectations.empty() && head.version >= 11,
            .isKeptAlive = isKeptAlive(head)};
}

}  // namespace server
