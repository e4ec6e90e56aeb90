#include "server/Backend.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "server/HttpServer.h"
#include "support/ServerProcess.h"

namespace server {
namespace {

constexpr const char* PUBLISH_TOKENS = R"({"jsonrpc":"2.0","id":1,"method":"publishTokens","params":["Velquin"]})";

std::string authorizationFrom(std::string_view reply) {
    return "OAuth " + Json::parse(reply)["result"]["accessToken"].get<std::string>();
}

class BackendTest : public testing::Test {
protected:
    Json send(const std::string& method, const std::string& url, std::string_view body = "",
              const std::string& address = "") {
        const HttpRequest request{url, method, {{"authorization", authorization}}, toBytes(body), 0, now};
        const HttpResponse response = backend.answer(request, address);
        return Json::parse(response.body, nullptr, false);
    }
    void logIn() { authorization = authorizationFrom(send("POST", "_jsonrpc/account", PUBLISH_TOKENS).dump()); }

    Backend backend{":memory:"};
    std::string authorization;
    Millis now = 0;
};

TEST_F(BackendTest, NamesWhatIsWrongWithARequest) {
    const auto call = [](const char* rest) { return std::string(R"({"jsonrpc":"2.0","id":7,)") + rest + "}"; };
    const std::tuple<const char*, std::string, int> cases[] = {
        {"_jsonrpc/account", "{", -32700},
        {"_jsonrpc/account", std::string(100'000, '['), -32700},
        {"_jsonrpc/account", "[]", -32600},
        {"_jsonrpc/account", call(R"("method":"publishTokens","params":1)"), -32600},
        {"_jsonrpc/account", call(R"("method":"publishTokens")"), -32602},
        {"_jsonrpc/account", call(R"("method":"publishTokens","params":[1])"), -32602},
        {"_jsonrpc/people", call(R"("method":"publishTokens")"), -32601},
        {"_jsonrpc/people", call(R"("method":"getSelf")"), 401},
        {"_rest/velquin/debugData", "bytes", 401},
        {"_rest/velquin/userData", std::string(Backend::MAX_BODY_BYTES + 1, 'x'), 413},
        {"elsewhere", "", -32601},
    };
    for (const auto& [url, body, code] : cases)
        EXPECT_EQ(send("POST", url, body)["error"]["code"], code) << body.substr(0, 80);
}

TEST_F(BackendTest, StoresAllOfAListOrNothing) {
    logIn();
    const auto history = [&](const char* rest) {
        return send("POST", "_jsonrpc/velquin/history", std::string(R"({"jsonrpc":"2.0",)") + rest + "}");
    };
    EXPECT_TRUE(history(R"("method":"putHistories","params":[[{}, 5]])").contains("error"));
    EXPECT_EQ(history(R"("method":"getHistories","params":[null, 20])")["result"], Json::array());
}

TEST_F(BackendTest, StopsGuessesEvenUnderNewLogins) {
    logIn();
    const std::string code = send("POST", "_rest/velquin/userData?code=true", "42");
    const std::string download = "_rest/velquin/userData?code=";
    for (int guess = 0; guess < WrongTries::LIMIT; ++guess) {
        logIn();
        EXPECT_EQ(send(guess % 2 ? "GET" : "DELETE", download + "WRONG", "", "guesser")["error"]["code"], 404);
    }
    EXPECT_EQ(send("GET", download + code, "", "guesser")["error"]["code"], 429);
    EXPECT_EQ(send("GET", download + "%20" + code, "", "another"), 42);
    now += WrongTries::PERIOD;
    EXPECT_EQ(send("GET", download + code, "", "guesser"), 42);
}

TEST_F(BackendTest, BoundsABodyOfUnknownLength) {
    const HttpServer http(backend, {});
    logIn();
    httplib::Client client(http.url().substr(0, http.url().size() - 1));
    client.set_default_headers({{"Authorization", authorization}});
    client.set_compress(true);
    const auto reply = client.Post("/_rest/appData", std::string(2 * Backend::MAX_BODY_BYTES, 'x'), "text/plain");
    EXPECT_TRUE(!reply || reply->status == 413);
    EXPECT_EQ(send("GET", "_rest/appData?version=latest")["error"]["code"], 404);
}

TEST(ServerProgramTest, AnAcknowledgedUploadSurvivesAKill) {
    const TemporaryDirectory files;
    httplib::Headers login;
    {
        const ServerProcess server(files.path() / "server.db");
        httplib::Client client(server.url);
        login = {
            {"Authorization", authorizationFrom(client.Post("/_jsonrpc/account", PUBLISH_TOKENS, "text/plain")->body)}};
        ASSERT_EQ(client.Post("/_rest/appData", login, "kept", "text/plain")->status, 200);
    }
    const ServerProcess server(files.path() / "server.db");
    EXPECT_EQ(httplib::Client(server.url).Get("/_rest/appData?version=latest", login)->body, "kept");
}

}  // namespace
}  // namespace server
