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

/// The path and query of an absolute target, "http://host:port/path?query"; none when it is no such target.
std::optional<std::string> pathOfAbsolute(std::string_view target) {
    for (const std::string_view scheme : std::array{"http://", "https://"}) {
        if (!beginsWithWord(target, scheme)) continue;
        const std::string_view rest = target.substr(scheme.size());
        const std::size_t authorityEnds = std::min(rest.find_first_of("/?"), rest.size());
        if (authorityEnds == 0) return std::nullopt;
        const std::string_view path = rest.substr(authorityEnds);
        return path.starts_with('/') ? std::string(path) : "/" + std::string(path);
    }
    return std::nullopt;
}

/// The target as the backend reads it; none when its form does not suit the method.
std::optional<std::string> targetOf(std::string_view method, std::string_view target) {
    if (target.starts_with('/')) return std::string(target);
    if (auto path = pathOfAbsolute(target)) return path;
    // The asterisk asks about the server as a whole, and an authority where to tunnel to.
    const bool suits = target == "*" ? method == "OPTIONS" : method == "CONNECT";
    return suits ? std::optional(std::string(target)) : std::nullopt;
}

}  // namespace

HeadVerdict checkHead(const RequestHead& head) {
    if (const auto refusal = framingRefusal(head)) return {.refusal = refusal};
    const int hosts = countOf(head, "Host");
    if (hosts > 1 || (hosts == 0 && head.version >= 11)) return {.refusal = BAD_REQUEST};
    if (countOf(head, "Authorization") > 1) return {.refusal = BAD_REQUEST};
    std::optional<std::string> target = targetOf(head.method, head.target);
    if (!target) return {.refusal = BAD_REQUEST};

    const std::vector<std::string_view> expectations = membersOf(head, "Expect");
    if (!std::ranges::all_of(expectations, [](std::string_view member) { return isSameWord(member, "100-continue"); }))
        return {.refusal = EXPECTATION_FAILED};
    // An HTTP/1.0 client cannot read a 100, and does not wait for one.
    return {.target = std::move(*target), .awaitsContinue = !expectations.empty() && head.version >= 11};
}

}  // namespace server
