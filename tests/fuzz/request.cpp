// Whatever a request holds, the server answers it, and never by failing. An input is "METHOD url\nbody".

#include <cstdlib>

#include "Seeding.h"
#include "platform/core/Log.h"
#include "server/Backend.h"

using namespace server;

namespace {

constexpr std::string_view SOUND_REQUESTS[] = {
    "POST _jsonrpc/account\n"
    R"({"jsonrpc":"2.0","id":1,"method":"publishTokens","params":["Velquin"]})",
    "POST _jsonrpc/velquin/history\n"
    R"({"jsonrpc":"2.0","method":"putHistories","params":[[{"created":1e12}]]})",
    "POST _jsonrpc/velquin/history\n"
    R"({"jsonrpc":"2.0","method":"getHistories","params":["9",20]})",
    "POST _jsonrpc/velquin/diagnose\n"
    R"({"jsonrpc":"2.0","method":"recordName","params":["たろう"]})",
    "POST _jsonrpc/score2\n"
    R"({"jsonrpc":"2.0","method":"putScores","params":[["a","b"],12,"hash"]})",
    "POST _jsonrpc/score2\n"
    R"({"jsonrpc":"2.0","method":"listRanking","params":["Velquin","a",0,10]})",
    "POST _jsonrpc/systemLog\n"
    R"({"jsonrpc":"2.0","method":"log","params":[1,"Velquin","WARN",null,"",{}]})",
    "POST _rest/velquin/userData?code=true\nrecord",
    "DELETE _rest/velquin/userData?code=ABC%20\n",
    "GET _rest/velquin/debugData/1\n",
    "GET _rest/appData?name=a&key=1\n",
};

// Splits at the first line break, then at the first space. A missing part becomes empty: "GET"
// alone has length 3, and min(3, 4) keeps substr at the end of the text, where a start past it
// would throw.
HttpRequest requestOf(std::string_view input) {
    const std::string_view line = input.substr(0, input.find('\n'));
    const std::string_view method = line.substr(0, line.find(' '));
    return {.url = std::string(line.substr(std::min(line.size(), method.size() + 1))),
            .method = std::string(method),
            .body = toBytes(input.substr(std::min(input.size(), line.size() + 1)))};
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned random) {
    return seedOrMutate(asBytes(SOUND_REQUESTS[random / 64 % std::size(SOUND_REQUESTS)]), data, size, maxSize, random);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One database in memory serves all inputs, so a request meets what earlier ones stored.
    static Backend backend(":memory:");
    // The first sample must stay the one that publishes tokens, because its answer supplies the
    // token used for every input.
    static const std::string token =
        Json::parse(backend.answer(requestOf(SOUND_REQUESTS[0])).body)["result"]["accessToken"];

    // Made after the token is fetched and anew for each input, so the text checked below belongs
    // to this request.
    const LogCapture failures;
    HttpRequest request = requestOf(asText({data, size}));
    // Set after parsing, as an input has no place for headers; with the token, requests can get
    // further than the login check.
    request.headers = {{"Authorization", "OAuth " + token}};
    backend.answer(request);
    // The answer itself is not looked at: a request fails the test by leaving anything in the log.
    if (!failures.text.empty()) std::abort();
    return 0;
}
