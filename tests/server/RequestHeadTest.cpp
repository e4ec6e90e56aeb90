// How the server reads a request's head, over real sockets: where its body ends, its host and its login, the form of
// its target and what its client waits for. Each request is sent as the exact bytes that a client could send.

#include "server/RequestHead.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/HttpServer.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view SUM_BODY = R"({"jsonrpc":"2.0","id":1,"method":"add","params":[40,2]})";
constexpr std::string_view SUM = R"("result":42)";

/// A call's first lines, without the empty line that ends its head.
std::string firstLine(std::string_view version = "1.1", std::string_view target = "/_jsonrpc/jsonRpcTest") {
    return fmt::format("POST {} HTTP/{}\r\n", target, version);
}

/// The adding call, whole: a request of its own, which must never be read out of another's body.
const std::string SUM_CALL =
    firstLine() + fmt::format("Host: x\r\nContent-Length: {}\r\n\r\n{}", SUM_BODY.size(), SUM_BODY);

/// The adding call's body in one chunk.
const std::string SUM_CHUNKS = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", SUM_BODY.size(), SUM_BODY);

class RawConnection {
public:
    explicit RawConnection(const HttpServer& http) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in place{.sin_family = AF_INET,
                          .sin_port = htons(std::stoi(http.url().substr(http.url().rfind(':') + 1)))};
        place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(_socket, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0) ADD_FAILURE() << "no connection";
    }
    ~RawConnection() { close(_socket); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void send(std::string_view bytes) const { ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// All that has come so far, once it holds `enough` or the server has shut the connection, or after `patience`.
    const std::string& read(std::string_view enough, std::chrono::milliseconds patience = 3s) {
        for (pollfd waiting{.fd = _socket, .events = POLLIN};
             !isShut && (enough.empty() || _received.find(enough) == std::string::npos) &&
             poll(&waiting, 1, static_cast<int>(patience.count())) > 0;) {
            char some[4096];
            const ssize_t size = recv(_socket, some, sizeof some, 0);
            if (size <= 0) isShut = true;
            if (size > 0) _received.append(some, size);
        }
        return _received;
    }

    bool isShut = false;

private:
    int _socket;
    std::string _received;
};

std::size_t answerCount(const std::string& bytes) {
    std::size_t answers = 0;
    for (std::size_t at = bytes.find("HTTP/1."); at != std::string::npos; at = bytes.find("HTTP/1.", at + 1)) ++answers;
    return answers;
}

TEST(RequestHeadTest, RefusesAHeadAtOnceAndShutsTheConnectionSoThatNothingAfterItIsRead) {
    const std::string call = firstLine() + "Host: x\r\n";
    const struct {
        const char* fault;
        std::string request;
        int status;
    } cases[] = {
        // Each of these codings is taken for a body that goes to the end of the connection, or for none at all.
        {"a coding other than chunks", call + "Transfer-Encoding: xchunked\r\n\r\n" + SUM_CALL, 400},
        {"identity", call + "Transfer-Encoding: identity\r\n\r\n" + SUM_CALL, 400},
        {"gzip alone", call + "Transfer-Encoding: gzip\r\n\r\n" + SUM_CALL, 400},
        {"chunks, then another", call + "Transfer-Encoding: chunked, identity\r\n\r\n" + SUM_CALL, 400},
        {"chunks twice on a line", call + "Transfer-Encoding: chunked, chunked\r\n\r\n" + SUM_CALL, 400},
        {"chunks twice on two lines",
         call + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n" + SUM_CHUNKS + SUM_CALL, 400},
        {"chunks with a parameter", call + "Transfer-Encoding: chunked;x=1\r\n\r\n" + SUM_CHUNKS + SUM_CALL, 400},
        {"a coding and a length", call + "Transfer-Encoding: xchunked\r\nContent-Length: 0\r\n\r\n" + SUM_CALL, 400},
        {"chunks and a length", call + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n0\r\n\r\n" + SUM_CALL,
         400},
        {"a length and chunks", call + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + SUM_CALL,
         400},
        {"chunks in HTTP/1.0", firstLine("1.0") + "Transfer-Encoding: chunked\r\n\r\n" + SUM_CHUNKS + SUM_CALL, 400},
        {"two lengths", call + "Content-Length: 0\r\nContent-Length: 2\r\n\r\n[]" + SUM_CALL, 400},
        {"a signed length", call + "Content-Length: +0\r\n\r\n" + SUM_CALL, 400},
        {"a length with a unit", call + "Content-Length: 0x\r\n\r\n" + SUM_CALL, 400},
        // Framed as chunks, but the server cannot undo what lies under them.
        {"gzip under chunks", call + "Transfer-Encoding: gzip, chunked\r\n\r\n" + SUM_CHUNKS + SUM_CALL, 501},
        {"no host", firstLine() + "Content-Length: 0\r\n\r\n" + SUM_CALL, 400},
        {"two hosts", call + "Host: y\r\nContent-Length: 0\r\n\r\n" + SUM_CALL, 400},
        {"two logins",
         call + "Authorization: OAuth a\r\nAuthorization: OAuth b\r\nContent-Length: 0\r\n\r\n" + SUM_CALL, 400},
        {"an authority as the target", firstLine("1.1", "x:80") + "Host: x\r\nContent-Length: 0\r\n\r\n" + SUM_CALL,
         400},
        {"an asterisk as the target", firstLine("1.1", "*") + "Host: x\r\nContent-Length: 0\r\n\r\n" + SUM_CALL, 400},
        {"another expectation", call + "Expect: 100-continue, x\r\nContent-Length: 0\r\n\r\n" + SUM_CALL, 417},
        // Told at once, with no 100 before it.
        {"a continue without a host", firstLine() + "Expect: 100-continue\r\nContent-Length: 55\r\n\r\n", 400},
    };
    Backend backend(":memory:");
    const HttpServer http(backend, {});
    for (const auto& [fault, request, status] : cases) {
        SCOPED_TRACE(fault);
        RawConnection connection(http);
        connection.send(request);
        const std::string answers = connection.read("");
        EXPECT_THAT(answers, testing::StartsWith(fmt::format("HTTP/1.1 {} ", status)));
        EXPECT_EQ(answerCount(answers), 1) << answers;
        EXPECT_TRUE(connection.isShut);
    }
}

TEST(RequestHeadTest, AnswersWhatIsFramedSoundly) {
    const std::string call = firstLine() + "Host: x\r\n";
    const std::string length = fmt::format("Content-Length: {}\r\n\r\n{}", SUM_BODY.size(), SUM_BODY);
    const struct {
        const char* form;
        std::string request;
    } cases[] = {
        {"a length", call + length},
        {"chunks", call + "Transfer-Encoding: chunked\r\n\r\n" + SUM_CHUNKS},
        {"chunks, as a list", call + "Transfer-Encoding: , Chunked\r\n\r\n" + SUM_CHUNKS},
        {"the same length twice", call + fmt::format("Content-Length: {0}, {0}\r\n", SUM_BODY.size()) + length},
        {"HTTP/1.0 without a host", firstLine("1.0") + length},
        {"an absolute target", firstLine("1.1", "http://x/_jsonrpc/jsonRpcTest") + "Host: x\r\n" + length},
        {"an absolute target with a port and a query",
         firstLine("1.1", "HTTPS://x:8443/_jsonrpc/jsonRpcTest?v=1") + "Host: x\r\n" + length},
        {"a login", call + "Authorization: OAuth a\r\n" + length},
        {"an empty expectation", call + "Expect:\r\n" + length},
    };
    Backend backend(":memory:");
    const HttpServer http(backend, {});
    for (const auto& [form, request] : cases) {
        SCOPED_TRACE(form);
        RawConnection connection(http);
        connection.send(request);
        const std::string answer = connection.read(SUM);
        EXPECT_THAT(answer.substr(0, answer.find("\r\n")), testing::EndsWith(" 200 OK"));
        EXPECT_THAT(answer, testing::HasSubstr(SUM));
    }
}

std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

/// The status lines of all the answers, in order, as "1.1 200, 1.0 400".
std::string statusesOf(const std::string& answers) {
    std::string statuses;
    for (std::size_t at = answers.find("HTTP/1."); at != std::string::npos; at = answers.find("HTTP/1.", at + 1))
        statuses += (statuses.empty() ? "" : ", ") + answers.substr(at + 5, 7);
    return statuses;
}

TEST(RequestHeadTest, FramesEachStreamAsHttp11Asks) {
    using namespace std::string_literals;
    // The adding call with these lines of its own.
    const auto sum = [](std::string_view lines, std::string_view requestLine = firstLine()) {
        return fmt::format("{}{}Content-Length: {}\r\n\r\n{}", requestLine, lines, SUM_BODY.size(), SUM_BODY);
    };
    const auto chunked = [](std::string_view chunks) {
        return firstLine() + "Host: x\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(chunks);
    };
    const std::string host = "Host: x\r\n";
    const std::string target = "/_jsonrpc/jsonRpcTest";
    const std::string body = std::string(SUM_BODY);
    // Each stream is followed by a call that asks for the end of its connection: an answer to it shows that the
    // connection was kept through the stream, and the connection must end after it.
    const std::string last = sum("Host: x\r\nConnection: close\r\n");
    const struct {
        const char* stream;
        std::string bytes;
        /// The answers' versions and statuses, in order, up to the connection's end.
        const char* answers;
    } cases[] = {
        // A request line: a method, a target and a version, a single space between them, and one CRLF.
        {"pipelined calls", SUM_CALL + SUM_CALL, "1.1 200, 1.1 200, 1.1 200"},
        {"a byte above 0x7F in the target", sum(host, firstLine("1.1", target + "\xe9")) + SUM_CALL, "1.1 400"},
        {"a control byte in the target", sum(host, firstLine("1.1", target + "\x7f")) + SUM_CALL, "1.1 400"},
        {"a fragment in the target", sum(host, firstLine("1.1", target + "#a")) + SUM_CALL, "1.1 400"},
        {"a byte that the target must escape", sum(host, firstLine("1.1", target + "?a={}")) + SUM_CALL, "1.1 400"},
        {"a broken escape in the target", sum(host, firstLine("1.1", target + "?a=%g0")) + SUM_CALL, "1.1 400"},
        {"a login in an absolute target", sum(host, firstLine("1.1", "http://a@x" + target)) + SUM_CALL, "1.1 400"},
        {"escapes and delimiters in the target",
         sum(host, firstLine("1.1", target + "?a=%E9/?:@!$&'()*+,;=-._~")) + SUM_CALL, "1.1 200, 1.1 200, 1.1 200"},
        {"a space in the target", sum(host, firstLine("1.1", "/_jsonrpc/json RpcTest")) + SUM_CALL, "1.1 400"},
        {"two spaces after the method", sum(host, "POST  " + target + " HTTP/1.1\r\n") + SUM_CALL, "1.1 400"},
        {"a tab for a space", sum(host, "POST\t" + target + " HTTP/1.1\r\n") + SUM_CALL, "1.1 400"},
        {"a space before the method", sum(host, " " + firstLine()) + SUM_CALL, "1.1 400"},
        {"a target longer than a head", sum(host, firstLine("1.1", "/" + std::string(16 << 10, 'a'))), "1.1 414"},
        // Its version: 1.0 or 1.1, and nothing after it.
        {"HTTP/1.2", sum(host, firstLine("1.2")) + SUM_CALL, "1.1 400"},
        {"HTTP/2.0", sum(host, firstLine("2.0")) + SUM_CALL, "1.1 400"},
        {"a version in small letters", sum(host, "POST " + target + " http/1.1\r\n") + SUM_CALL, "1.1 400"},
        {"a version of three digits", sum(host, firstLine("1.10")) + SUM_CALL, "1.1 400"},
        // An empty line before a request line is what a client may send after a body: one is let pass.
        {"an empty line before the first call", "\r\n" + SUM_CALL, "1.1 200, 1.1 200"},
        {"an empty line between calls", SUM_CALL + "\r\n" + SUM_CALL, "1.1 200, 1.1 200, 1.1 200"},
        {"an empty line after chunks", chunked(SUM_CHUNKS) + "\r\n" + SUM_CALL, "1.1 200, 1.1 200, 1.1 200"},
        {"two empty lines", "\r\n\r\n" + SUM_CALL, "1.1 400"},
        // Field lines: a name, a colon straight after it, a value, and one CRLF.
        {"a folded line", sum("Host: x\r\nX-A: b\r\n Transfer-Encoding: chunked\r\n") + SUM_CALL, "1.1 400"},
        {"a line folded with a tab", sum("Host: x\r\nX-A: b\r\n\tc\r\n") + SUM_CALL, "1.1 400"},
        {"a space before the first field", sum(" X-A: b\r\nHost: x\r\n") + SUM_CALL, "1.1 400"},
        {"a space before a colon", sum("Host: x\r\nX-A : b\r\n") + SUM_CALL, "1.1 400"},
        {"a field without a name", sum("Host: x\r\n: b\r\n") + SUM_CALL, "1.1 400"},
        {"a field without a colon", sum("Host: x\r\nX-A b\r\n") + SUM_CALL, "1.1 400"},
        {"a bare CR in a value", sum("Host: x\r\nX-A: b\rc\r\n") + SUM_CALL, "1.1 400"},
        {"a bare CR that ends a line", sum("Host: x\r\nX-A: b\r") + SUM_CALL, "1.1 400"},
        {"a bare LF that ends a line", sum("Host: x\nX-A: b\r\n") + SUM_CALL, "1.1 400"},
        {"a NUL in a value", sum("Host: x\r\nX-A: b\0c\r\n"s) + SUM_CALL, "1.1 400"},
        {"bytes above 0x7F and tabs in a value", sum("Host: x\r\nX-A: \xe9\tb\r\n") + SUM_CALL,
         "1.1 200, 1.1 200, 1.1 200"},
        // Host: one, of a host and a port.
        {"a host with a space", sum("Host: x y\r\n") + SUM_CALL, "1.1 400"},
        {"a host with a path", sum("Host: x/y\r\n") + SUM_CALL, "1.1 400"},
        {"a host with a login", sum("Host: a@x\r\n") + SUM_CALL, "1.1 400"},
        {"a port that is no number", sum("Host: x:y\r\n") + SUM_CALL, "1.1 400"},
        {"an address in brackets and a port", sum("Host: [::1]:8080\r\n") + SUM_CALL, "1.1 200, 1.1 200, 1.1 200"},
        {"an empty host", sum("Host:\r\n") + SUM_CALL, "1.1 200, 1.1 200, 1.1 200"},
        // Where a body ends.
        {"lengths that differ on a line", firstLine() + "Host: x\r\nContent-Length: 55, 0\r\n\r\n" + body, "1.1 400"},
        {"an empty length", firstLine() + "Host: x\r\nContent-Length:\r\n\r\n" + body, "1.1 400"},
        {"a chunk size that is no number", chunked("zz\r\n" + body + "\r\n0\r\n\r\n") + SUM_CALL, "1.1 400"},
        {"a chunk longer than its size", chunked("5\r\n" + body + "\r\n0\r\n\r\n") + SUM_CALL, "1.1 400"},
        {"a bare LF after a chunk size", chunked(fmt::format("{:x}\n{}\r\n0\r\n\r\n", body.size(), body)), "1.1 400"},
        {"chunks with an extension and a trailer",
         chunked(fmt::format("{:x};a=b\r\n{}\r\n0\r\nX-A: b\r\n\r\n", body.size(), body)) + SUM_CALL,
         "1.1 200, 1.1 200, 1.1 200"},
        // A trailer's fields come after the body, and are no part of the head that says how to read it.
        {"a trailer that names a coding",
         chunked(fmt::format("{:x}\r\n{}\r\n0\r\nContent-Encoding: br\r\n\r\n", body.size(), body)) + SUM_CALL,
         "1.1 200, 1.1 200, 1.1 200"},
        // Connection: the options of all its lines and of each line's list, in any case; "close" answers that
        // call alone.
        {"close on a second line", sum("Host: x\r\nConnection: keep-alive\r\nConnection: close\r\n") + SUM_CALL,
         "1.1 200"},
        {"close in a list", sum("Host: x\r\nConnection: keep-alive, Close\r\n") + SUM_CALL, "1.1 200"},
        {"HTTP/1.0", sum("", firstLine("1.0")) + SUM_CALL, "1.0 200"},
        {"HTTP/1.0 kept alive on a second line", sum("Connection: a\r\nConnection: Keep-Alive\r\n", firstLine("1.0")),
         "1.0 200, 1.1 200"},
        {"HTTP/1.0 kept alive, then closed", sum("Connection: keep-alive, close\r\n", firstLine("1.0")) + SUM_CALL,
         "1.0 200"},
    };
    Backend backend(":memory:");
    const HttpServer http(backend, {});
    for (const auto& [stream, bytes, answers] : cases) {
        SCOPED_TRACE(stream);
        RawConnection connection(http);
        connection.send(bytes + last);
        const std::string& received = connection.read("");
        EXPECT_TRUE(connection.isShut);
        EXPECT_EQ(statusesOf(received), answers) << received;
        // Each call that is answered is answered whole.
        EXPECT_EQ(occurrences(received, SUM), occurrences(answers, " 200")) << received;
    }
}

TEST(RequestHeadTest, SendsAContinueBeforeTheBodyOnlyToAClientThatWaitsForIt) {
    const std::string continues = "Host: x\r\nExpect: 100-Continue\r\n";
    const std::string length = fmt::format("Content-Length: {}\r\n\r\n", SUM_BODY.size());
    const struct {
        const char* client;
        std::string head;
        std::string body;
        bool isContinued;
    } cases[] = {
        {"a length", firstLine() + continues + length, std::string(SUM_BODY), true},
        {"chunks", firstLine() + continues + "Transfer-Encoding: chunked\r\n\r\n", SUM_CHUNKS, true},
        // The 100 is for a body, and HTTP/1.0 knows none.
        {"no body", firstLine() + continues + "Content-Length: 0\r\n\r\n", "", false},
        {"HTTP/1.0", firstLine("1.0") + continues + length, std::string(SUM_BODY), false},
    };
    constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
    Backend backend(":memory:");
    const HttpServer http(backend, {});
    for (const auto& [client, head, body, isContinued] : cases) {
        SCOPED_TRACE(client);
        RawConnection connection(http);
        connection.send(head);
        // The client waits as long as it may, and then sends its body all the same.
        const std::string first = connection.read(isContinued ? CONTINUE : "\r\n\r\n", 1s);
        EXPECT_EQ(first.starts_with(CONTINUE), isContinued) << first;
        connection.send(body);
        const std::string& answers = connection.read(body.empty() ? "}" : SUM);
        EXPECT_EQ(answerCount(answers), isContinued ? 2 : 1) << answers;
        if (!body.empty()) EXPECT_THAT(answers, testing::HasSubstr(SUM));
    }
}

TEST(RequestHeadTest, ReadsATargetAsItsPathAndQuery) {
    const struct {
        const char* method;
        const char* target;
        /// None for a refusal.
        std::optional<std::string> read;
    } cases[] = {
        {"POST", "/_jsonrpc/a?b=1", "/_jsonrpc/a?b=1"},
        {"POST", "http://x/_jsonrpc/a?b=1", "/_jsonrpc/a?b=1"},
        {"GET", "HTTPS://x:443", "/"},
        {"GET", "http://x?q=1", "/?q=1"},
        {"GET", "http:///a", std::nullopt},
        {"GET", "ftp://x/a", std::nullopt},
        {"OPTIONS", "*", "*"},
        {"GET", "*", std::nullopt},
        {"CONNECT", "x:443", "x:443"},
        {"POST", "x:443", std::nullopt},
        // Escapes stand as they came; what a client must escape is refused.
        {"GET", "/a%e9?b=%41", "/a%e9?b=%41"},
        {"GET", "/a\xe9", std::nullopt},
        {"GET", "/a%4", std::nullopt},
        {"GET", "/a?b c", std::nullopt},
        {"GET", "http://[::1]:80/a", "/a"},
        {"GET", "http://a@x/a", std::nullopt},
        {"GET", "http://x:y/a", std::nullopt},
        {"CONNECT", "[::1]:443", "[::1]:443"},
        {"CONNECT", "x", std::nullopt},
        {"CONNECT", ":443", std::nullopt},
    };
    for (const auto& [method, target, read] : cases) {
        SCOPED_TRACE(target);
        const HeadVerdict verdict = checkHead({.method = method, .target = target, .fields = {{"Host", "x"}}});
        EXPECT_EQ(verdict.refusal, read ? std::nullopt : std::optional(400));
        if (read) EXPECT_EQ(verdict.target, *read);
    }
}

TEST(RequestHeadTest, TakesChunksOnlyWhereTheParserReadsChunks) {
    // The body ends where the parser ends it: a head that names chunks that it will not read could hide a request.
    for (const bool isChunked : {false, true}) {
        const HeadVerdict verdict = checkHead({.method = "POST",
                                               .target = "/",
                                               .fields = {{"Host", "x"}, {"Transfer-Encoding", "chunked"}},
                                               .isChunked = isChunked});
        EXPECT_EQ(verdict.refusal, isChunked ? std::nullopt : std::optional(400)) << isChunked;
    }
}

TEST(RequestHeadTest, ReadsTheLinesOfAHeadAlikeHoweverTheyArrive) {
    using Verdict = HeadLines::Verdict;
    const std::string line = "GET / HTTP/1.1\r\n";
    const struct {
        const char* head;
        std::string bytes;
        Verdict verdict;
        std::size_t skipped;
    } cases[] = {
        {"whole", line + "Host: x\r\n\r\nbody", Verdict::WHOLE, 0},
        {"after an empty line", "\r\n" + line + "Host: x\r\n\r\n", Verdict::WHOLE, 2},
        {"after two empty lines", "\r\n\r\n" + line + "Host: x\r\n\r\n", Verdict::REFUSED, 2},
        {"not yet ended", line + "Host: x\r\n\r", Verdict::MORE, 0},
        {"folded", line + "Host: x\r\n y\r\n\r\n", Verdict::REFUSED, 0},
        {"with a bare CR", line + "Host: x\ry\r\n\r\n", Verdict::REFUSED, 0},
        {"with a bare LF", line + "Host: x\n\r\n", Verdict::REFUSED, 0},
        {"ended by bare LFs", "GET / HTTP/1.1\nHost: x\n\n", Verdict::REFUSED, 0},
        {"begun with a space", " " + line + "\r\n", Verdict::REFUSED, 0},
        {"begun with a bare CR", "\rGET / HTTP/1.1\r\n\r\n", Verdict::REFUSED, 0},
        {"begun with a TLS hello", std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11), Verdict::REFUSED,
         0},
        {"with a control byte in its method", "G\x01T / HTTP/1.1\r\nHost: x\r\n\r\n", Verdict::REFUSED, 0},
        {"with a method alone", "GET\r\nHost: x\r\n\r\n", Verdict::REFUSED, 0},
        {"with a method of every byte it may hold", "Az09!#$%&'*+-.^_`|~ / HTTP/1.1\r\nHost: x\r\n\r\n", Verdict::WHOLE,
         0},
        // What follows the head is its body, and may hold anything.
        {"with a folded body", line + "Host: x\r\n\r\n\r\n \n\r", Verdict::WHOLE, 0},
    };
    for (const auto& [head, bytes, verdict, skipped] : cases) {
        SCOPED_TRACE(head);
        HeadLines atOnce;
        EXPECT_EQ(atOnce.take(bytes), verdict);
        EXPECT_EQ(atOnce.skipped(), skipped);
        // A byte at a time, as a slow client sends it: the first answer that is not "more" is the last.
        HeadLines byByte;
        Verdict found = Verdict::MORE;
        for (std::size_t size = 0; size <= bytes.size() && found == Verdict::MORE; ++size)
            found = byByte.take(std::string_view(bytes).substr(0, size));
        EXPECT_EQ(found, verdict);
        EXPECT_EQ(byByte.skipped(), skipped);
    }

    HeadLines lines;
    EXPECT_EQ(lines.take(line.substr(0, line.size() - 1)), Verdict::MORE);
    EXPECT_FALSE(lines.isRequestLineWhole());
    EXPECT_EQ(lines.take(line), Verdict::MORE);
    EXPECT_TRUE(lines.isRequestLineWhole());
}

}  // namespace
}  // namespace server
