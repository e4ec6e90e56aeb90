/*
 * Runs the HTTP client against real servers on loopback threads, and against handlers registered
 * in the client itself, to pin down what it sends, refuses, repeats and gives up. A test sets up
 * its server's handlers first, then starts it through a listener object, and the fixture turns
 * frames on the test's thread until the client is idle. Callbacks store the reply or the failure
 * text in the fixture, where the test reads them. Where a link's behaviour matters, a relay or a
 * delaying link stands between client and server, and its connection count or the server's call
 * count shows how often a request went out.
 */
#include "platform/net/HttpClient.h"

#include <httplib.h>

#include <atomic>
#include <future>
#include <thread>

#include "platform/net/Url.h"
#include "support/CuttingRelay.h"
#include "support/DelayingLink.h"
#include "support/RunTest.h"
#include "support/SelfSignedCertificate.h"

namespace platform {
namespace {

using testing::HasSubstr;

/// Serves on a free port of this machine for as long as it lives.
class Listening {
public:
    // Binding in the initializer list settles the port before the thread starts. The constructor
    // then returns only once the server runs, so a test may send at once. The server is held by
    // reference and must outlive this object, which declaring it first ensures.
    explicit Listening(httplib::Server& server) : _server(server), _port(server.bind_to_any_port("127.0.0.1")) {
        _thread = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes listen_after_bind return. The thread member joins after this body, so without
    // the stop that join would wait forever.
    ~Listening() { _server.stop(); }

    // The path brings its own leading slash, as in "/save", since the format puts none after the
    // port.
    std::string url(std::string_view scheme, std::string_view path) const {
        return fmt::format("{}://localhost:{}{}", scheme, _port, path);
    }
    int port() const { return _port; }

private:
    httplib::Server& _server;
    int _port;
    std::jthread _thread;
};

class HttpClientTest : public RunTest {
protected:
    // Both results are cleared first, so what a test reads afterwards belongs to this request and
    // not to an earlier one. The callbacks are tied to `owner`: cancelling its bindings keeps a
    // reply from reaching `response`.
    void send(HttpRequest request) {
        response.reset();
        error.clear();
        http.send(&owner, std::move(request),
                  {[this](const HttpResponse& reply) { response = reply; },
                   [this](const Failure& failure) { error = failure.message(); }});
    }
    // Turns frames until the client has nothing left to do. The loop has no time limit of its own,
    // so a test with a silent server relies on the request's stallSeconds to end it.
    void exchange(HttpRequest request) {
        send(std::move(request));
        while (!http.isIdle()) frame();
    }

    HttpClient& http = HttpClient::current();
    // Empty while no reply has come. A reply with an error status fills it too.
    std::optional<HttpResponse> response;
    std::string error;
};

TEST_F(HttpClientTest, CarriesMethodHeadersAndBytesAndTakesAnErrorStatusForAResponse) {
    httplib::Server server;
    server.Put("/save", [](const httplib::Request& request, httplib::Response& reply) {
        reply.status = 503;
        // The header joins a request header and a decoded query value, so one reply shows that
        // both arrived.
        reply.set_header("X-Echo", request.get_header_value("X-Tag") + request.get_param_value("name"));
        reply.set_content(request.body, "application/octet-stream");
    });
    const Listening listening(server);

    // The name's & and = would split the query if sent bare; encoded it reads %E5%8B%87%26%3D. The
    // body has a zero byte and a 255, which handling it as text could cut short or change.
    exchange({listening.url("http", "/save?name=" + percentEncode("勇&=")), "PUT", {{"X-Tag", "t"}}, {0, 1, 255}});
    ASSERT_TRUE(response) << error;
    EXPECT_EQ(response->status, 503);
    EXPECT_EQ(response->body, (Bytes{0, 1, 255}));
    // The server wrote X-Echo, so finding it as x-echo also shows that the lookup ignores case.
    EXPECT_EQ(findHeader(response->headers, "x-echo"), "t勇&=");
}

TEST(PercentEncodingTest, EscapesAllButUnreservedBytesAndDecodesOnlyWholeEscapes) {
    // Each row is checked in both directions. The last needs its explicit length of 2, as a view
    // made from the bare pointer would end at the zero byte.
    const std::pair<std::string_view, std::string_view> encodings[] = {{"az-AZ_09.~", "az-AZ_09.~"},
                                                                       {"勇 &=/+%", "%E5%8B%87%20%26%3D%2F%2B%25"},
                                                                       {std::string_view("\0\xFF", 2), "%00%FF"}};
    for (const auto& [text, encoded] : encodings) {
        EXPECT_EQ(percentEncode(text), encoded);
        EXPECT_EQ(percentDecode(encoded), text);
    }
    // Decoding alone: lower-case digits count, a plus stays a plus, and a broken escape stays as
    // written. In "%%41" the first % is followed by "%4", which is no pair of hex digits, so it is
    // kept, and then %41 gives A.
    const std::pair<std::string_view, std::string_view> decodings[] = {
        {"%e5%8b%87", "勇"}, {"100%", "100%"}, {"%4", "%4"}, {"%zz%4G", "%zz%4G"}, {"a+b%2", "a+b%2"}, {"%%41", "%A"}};
    for (const auto& [text, decoded] : decodings) EXPECT_EQ(percentDecode(text), decoded) << text;
}

TEST_F(HttpClientTest, GivesUpOnASilentServerWithoutNamingTheQuery) {
    std::promise<void> givenUp;
    httplib::Server server;
    // Holds the answer back until the client has given up. A promise hands out its future once, so
    // this handler can serve one request only.
    server.Get("/slow", [&](const auto&, auto&) { givenUp.get_future().wait(); });
    const Listening listening(server);

    exchange({.url = listening.url("http", "/slow?code=secret"), .stallSeconds = 0.05});
    // Must come before `listening` is destroyed: the server's thread cannot finish while the
    // handler still waits.
    givenUp.set_value();
    EXPECT_THAT(error, testing::AllOf(HasSubstr("/slow"), HasSubstr("Timeout"), testing::Not(HasSubstr("secret"))));
}

TEST_F(HttpClientTest, GoesOnWithATransferThatKeepsMovingAndGivesUpOneThatStalls) {
    // Answers with `pieces` pieces of `piece` bytes, `pause` ms apart.
    httplib::Server server;
    server.Get("/paced", [](const httplib::Request& request, httplib::Response& reply) {
        const std::string piece(std::stoul(request.get_param_value("piece")), 'x');
        const int pieces = std::stoi(request.get_param_value("pieces"));
        const std::chrono::milliseconds pause(std::stoi(request.get_param_value("pause")));
        // The provider runs after the handler has returned, so it captures copies of the piece,
        // count and pause.
        reply.set_chunked_content_provider("text/plain", [=](std::size_t, httplib::DataSink& sink) {
            for (int sent = 0; sent < pieces && sink.is_writable(); ++sent) {
                // The pause comes before each piece, the first included, so a pause of 5000
                // already outlasts the three seconds allowed. The check of is_writable ends the
                // loop early once the client has gone.
                std::this_thread::sleep_for(pause);
                sink.write(piece.data(), piece.size());
            }
            sink.done();
            return true;
        });
    });
    server.Put("/size", [](const httplib::Request& request, httplib::Response& reply) {
        // An upload of 5 * 32768 bytes is answered with "163840", whose six characters are the
        // size that its case expects.
        reply.set_content(std::to_string(request.body.size()), "text/plain");
    });
    // This server keeps a connection from its own last write, which the link's buffers take long before the client
    // has the answer: it would shut the connection just as the upload went on it.
    server.set_keep_alive_timeout(30);
    const Listening listening(server);
    // A slow phone's link that holds each piece 100 to 300 ms, and a poor one, at twice the client's pace.
    const DelayingLink link(listening.port(), 32 << 10);
    const DelayingLink poorLink(listening.port(), 8 << 10);
    const auto linked = [&](std::string_view path) { return fmt::format("http://localhost:{}{}", link.port(), path); };

    // Each is given up after three seconds without moving: those that keep moving take five, and nine over the poor
    // link. The relay acknowledges
    // what it holds on its way, so an upload's last 1.2 s or so move nothing that the client sees.
    const struct {
        std::string_view what;
        HttpRequest request;
        // The size of the body expected, or 0 for a transfer that must end in a timeout. The
        // trickling answer never falls silent for three seconds, yet its ten bytes a second count
        // as stalled.
        std::size_t whole;
    } cases[] = {
        {"a download over the link", {linked("/paced?piece=32768&pieces=5&pause=0")}, 5 * 32768},
        // Three stalls' time at 8 kB/s.
        {"a download over the poor link",
         {fmt::format("http://localhost:{}/paced?piece=8192&pieces=9&pause=0", poorLink.port())},
         9 * 8192},
        {"an upload over the link", {linked("/size"), "PUT", {}, Bytes(5 * 32768, 7)}, 6},
        {"an answer that stops", {listening.url("http", "/paced?piece=1024&pieces=2&pause=5000")}, 0},
        {"an answer that trickles", {listening.url("http", "/paced?piece=1&pieces=60&pause=100")}, 0},
    };
    // Taken by value because the cases are const and the stall time is set on the copy.
    for (auto [what, request, whole] : cases) {
        SCOPED_TRACE(what);
        request.stallSeconds = 3;
        exchange(request);
        if (whole == 0) {
            EXPECT_THAT(error, HasSubstr("Timeout"));
            continue;
        }
        ASSERT_TRUE(response) << error;
        EXPECT_EQ(response->body.size(), whole);
    }
}

TEST_F(HttpClientTest, TrustsOnlyKnownCertificates) {
    const SelfSignedCertificate signedBySelf;
    httplib::SSLServer server(signedBySelf.certificate.get(), signedBySelf.key.get());
    server.Get("/", [](const auto&, httplib::Response& reply) { reply.set_content("hello", "text/plain"); });
    const Listening listening(server);

    // Nothing has yet told the client of this certificate, so the handshake must fail and the
    // error must say why.
    exchange({listening.url("https", "/")});
    EXPECT_THAT(error, HasSubstr("certificate"));

    // The same client succeeds after its earlier refusal, so a list set later must still take
    // effect.
    http.trustedCertificates = Files::dataDirectory() / "trusted.pem";
    signedBySelf.save(http.trustedCertificates);
    exchange({listening.url("https", "/")});
    ASSERT_TRUE(response) << error;
    EXPECT_EQ(asText(response->body), "hello");
}

TEST_F(HttpClientTest, OffersAnX25519KeyShareFirstWhateverTheMachinesListPutsFirst) {
    // A phone's TLS sends an X25519 share, as the client does: a P-384 one, first in this build machine's list, costs
    // the server three times the processor in each handshake.
    constexpr int X25519 = 0x001d;  // its number in TLS
    const SelfSignedCertificate signedBySelf;
    httplib::SSLServer server(signedBySelf.certificate.get(), signedBySelf.key.get());
    // Atomic because the server's thread writes it and the test's thread reads it. It stays 0 if
    // no key share is seen, which fails the comparison.
    std::atomic<int> firstShare = 0;
    // OpenSSL takes a plain function pointer, so the lambda captures nothing and gets `firstShare`
    // through its last argument.
    const auto lookAtHello = [](SSL* tls, int*, void* first) {
        const unsigned char* shares = nullptr;
        std::size_t size = 0;
        // The shares' length, then the first share's group.
        if (SSL_client_hello_get0_ext(tls, TLSEXT_TYPE_key_share, &shares, &size) == 1 && size >= 4)
            *static_cast<std::atomic<int>*>(first) = shares[2] << 8 | shares[3];
        // Returned whatever was found, so the handshake goes on and the verdict is left to the
        // test.
        return SSL_CLIENT_HELLO_SUCCESS;
    };
    // Set before the server listens, so that the first hello already passes through it.
    SSL_CTX_set_client_hello_cb(server.ssl_context(), lookAtHello, &firstShare);
    server.Get("/", [](const auto&, httplib::Response& reply) { reply.set_content("hello", "text/plain"); });
    const Listening listening(server);
    http.trustedCertificates = Files::dataDirectory() / "trusted.pem";
    signedBySelf.save(http.trustedCertificates);

    exchange({listening.url("https", "/")});
    ASSERT_TRUE(response) << error;
    EXPECT_EQ(firstShare, X25519);
}

TEST_F(HttpClientTest, RefusesUnsafeRequestsBeforeSendingThem) {
    // The second host merely begins like the loopback address, so comparing prefixes would not do.
    // The last case's value would begin a header line of its own.
    const std::pair<HttpRequest, const char*> cases[] = {
        {{"http://example.test/"}, "this machine only"},
        {{"http://127.0.0.1.example.test/"}, "this machine only"},
        {{"https://example.invalid/"}, "no such host"},
        {{"file:///etc/passwd"}, "not a web address"},
        {{"app:/../../etc/passwd"}, "outside"},
        {{"http://localhost:1/", "GET", {{"X-Name", "a\r\nX-Evil: b"}}}, "line break"},
    };
    for (const auto& [request, reason] : cases) {
        exchange(request);
        EXPECT_THAT(error, HasSubstr(reason));
    }
}

TEST_F(HttpClientTest, AnInProcessServerAnswersOnTheNextFrameUnlessTheOwnerHasGone) {
    // Registered by the start of the address, so the request for /clock below reaches it with no
    // network.
    http.serve("https://game.invalid/", [](const HttpRequest& request) {
        return HttpResponse{.body = toBytes(std::to_string(request.sentAt))};
    });
    // Uses send, since exchange would turn the frames whose effect is being checked here.
    send({"https://game.invalid/clock"});
    EXPECT_FALSE(response);
    frame();
    ASSERT_TRUE(response);
    EXPECT_EQ(asText(response->body), std::to_string(START_DATE));

    send({"https://game.invalid/clock"});
    // Cancelled between sending and the frame: the request still completes and the client becomes
    // idle, but the callback is not called.
    owner.cancelBindings();
    frame();
    EXPECT_FALSE(response);
    EXPECT_TRUE(http.isIdle());
}

TEST_F(HttpClientTest, InRealTimeNoFrameWaitsForAnInProcessServer) {
    std::promise<void> framesHavePassed;
    http.realTime = true;
    // The handler waits for a promise that the test's thread fulfils only after its frames. Run
    // within a frame it would block that thread for good, so this passes only if it runs
    // elsewhere.
    http.serve("https://game.invalid/", [&](const HttpRequest&) {
        framesHavePassed.get_future().wait();
        return HttpResponse{.status = 204};
    });
    send({"https://game.invalid/"});
    advance(1);
    EXPECT_FALSE(response);

    framesHavePassed.set_value();
    while (!http.isIdle()) frame();
    // value() throws when there is no reply, so a failed request fails the test here.
    EXPECT_EQ(response.value().status, 204);
}

TEST_F(HttpClientTest, ARepeatableRequestThatGotNoAnswerIsSentOnceMore) {
    using Cut = CuttingRelay::Cut;
    const auto echo = [](const httplib::Request& request, httplib::Response& reply) {
        reply.set_content(request.method + " " + request.body, "text/plain");
    };
    const SelfSignedCertificate signedBySelf;
    httplib::Server plain;
    httplib::SSLServer secure(signedBySelf.certificate.get(), signedBySelf.key.get());
    // The cast gives both elements one pointer type, which the braced list needs.
    for (httplib::Server* server : {&plain, static_cast<httplib::Server*>(&secure)}) {
        server->Post("/call", echo);
        server->Get("/call", echo);
    }
    const Listening plainListening(plain), secureListening(secure);
    http.trustedCertificates = Files::dataDirectory() / "trusted.pem";
    signedBySelf.save(http.trustedCertificates);

    const struct {
        std::string_view scheme, method;
        int cuts;
        Cut way;
        bool isRepeatable, isAnswered;
        // Connections the relay must have seen. A POST not marked repeatable stays at one after a
        // cut, yet gets a second when cut in the handshake, before the request could go out. A GET
        // is sent again without the mark, and two cuts use up both sends.
        int connections;
    } cases[] = {
        {"http", "POST", 1, Cut::SHUT, true, true, 2},           {"http", "POST", 1, Cut::RESET, true, true, 2},
        {"https", "POST", 1, Cut::IN_HANDSHAKE, false, true, 2}, {"http", "POST", 1, Cut::SHUT, false, false, 1},
        {"http", "POST", 2, Cut::RESET, true, false, 2},         {"http", "GET", 1, Cut::RESET, false, true, 2},
    };
    for (const auto& [scheme, method, cuts, way, isRepeatable, isAnswered, connections] : cases) {
        const Listening& listening = scheme == "http" ? plainListening : secureListening;
        // A relay for each case, so cuts and connections are counted afresh.
        const CuttingRelay relay(listening.port(), cuts, way);
        const Bytes body = method == "POST" ? toBytes("login") : Bytes();
        exchange({.url = relay.url("/call", scheme),
                  .method = std::string(method),
                  .body = body,
                  .isRepeatable = isRepeatable});
        const std::string label = fmt::format("{} {}, {} cuts of way {}, repeatable {}", scheme, method, cuts,
                                              static_cast<int>(way), isRepeatable);
        EXPECT_EQ(response.has_value(), isAnswered) << label << ": " << error;
        // A GET has an empty body, so both the echo and this format give "GET " with its trailing
        // space.
        if (response) EXPECT_EQ(asText(response->body), fmt::format("{} {}", method, asText(body))) << label;
        EXPECT_EQ(relay.connections(), connections) << label;
    }
}

// The same for the game's own requests: the relay reads a whole request before its cut, so this one is plain.
TEST_F(HttpClientTest, ARepeatableRequestOutlivesALinkThatDroppedUnseenAndThenACut) {
    httplib::Server server;
    server.Post("/call", [](const auto&, httplib::Response& reply) { reply.set_content("done", "text/plain"); });
    const Listening listening(server);
    CuttingRelay relay(listening.port(), /*cuts=*/0, CuttingRelay::Cut::RESET);
    const HttpRequest call{.url = relay.url("/call"), .method = "POST", .isRepeatable = true};
    exchange(call);
    ASSERT_TRUE(response) << error;
    // The first exchange left a connection that the client keeps. This drops it without the client
    // noticing and cuts the next one, so the second call needs a third.
    relay.dropUnseenAndCut(1);
    exchange(call);
    EXPECT_TRUE(response) << error;
    EXPECT_EQ(relay.connections(), 3) << "the kept one, the cut one and the last";
}

// Each hop of a redirect is a request of its own, with sends of its own.
TEST_F(HttpClientTest, FollowsRedirectsOnAKeptConnection) {
    const SelfSignedCertificate signedBySelf;
    httplib::SSLServer server(signedBySelf.certificate.get(), signedBySelf.key.get());
    server.Get(R"(/hop/(\d))", [](const httplib::Request& request, httplib::Response& reply) {
        const int left = std::stoi(request.matches[1]);
        if (left > 0) return reply.set_redirect(fmt::format("/hop/{}", left - 1));
        reply.set_content("arrived", "text/plain");
    });
    const Listening listening(server);
    http.trustedCertificates = Files::dataDirectory() / "trusted.pem";
    signedBySelf.save(http.trustedCertificates);
    // Four redirects and the final answer make five requests, more than the three sends a single
    // repeatable request gets in the test below, so hops sharing one allowance could run out.
    exchange({listening.url("https", "/hop/4")});
    ASSERT_TRUE(response) << error;
    EXPECT_EQ(asText(response->body), "arrived");
}

// A repeatable request goes once on its kept connection and twice on new ones, for a link that drops unseen and then
// cuts one connection: one that is not goes once.
TEST_F(HttpClientTest, ARequestGoesABoundedNumberOfTimesThoughItsKeptConnectionIsCutToo) {
    // Counts requests that reached the server, even when the relay cuts before the client has the
    // answer.
    std::atomic<int> calls = 0;
    httplib::Server server;
    server.Post("/call", [&](const auto&, httplib::Response& reply) {
        ++calls;
        reply.set_content("done", "text/plain");
    });
    const Listening listening(server);
    CuttingRelay relay(listening.port(), /*cuts=*/0, CuttingRelay::Cut::ANSWERED);
    for (const auto [isRepeatable, sends] : {std::pair{true, 3}, {false, 1}}) {
        const HttpRequest call{.url = relay.url("/call"), .method = "POST", .isRepeatable = isRepeatable};
        exchange(call);
        ASSERT_TRUE(response) << error << ": the connection is kept for the next";
        // Reset after the first exchange, which is there only to leave a kept connection behind.
        calls = 0;
        // Five cuts are more than either case may use, so the client's own limit ends the sending:
        // one on the kept connection and two on new ones if repeatable, otherwise just the one.
        relay.cutNext(5);
        exchange(call);
        EXPECT_FALSE(response);
        EXPECT_EQ(calls, sends) << "repeatable " << isRepeatable;
        // Lifts the remaining cuts, or the next round's first exchange would fail.
        relay.cutNext(0);
    }
}

}  // namespace
}  // namespace platform
