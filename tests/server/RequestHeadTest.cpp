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

}  // namespace
}  // namespace server
