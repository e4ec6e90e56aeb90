// Whatever the server replies, every call settles and nothing is thrown past it.

#include <cstdlib>

#include "Seeding.h"
#include "game/service/Services.h"
#include "game/service/UserDataService.h"
#include "game/service/debug/DebugService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/service/history/HistoryService.h"
#include "orvel/wobbix/Wobbix.h"
#include "orvel/wobbix/WobbixConfig.h"
#include "orvel/wobbix/model/AppInfo.h"
#include "orvel/wobbix/model/Scores.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "support/rules/TestMaster.h"

using namespace game;

namespace {

// Samples of a result object, a result list, an error and a bare value. The second entry is two
// literals that the compiler joins, as no comma parts them.
constexpr std::string_view SOUND_REPLIES[] = {
    R"({"jsonrpc":"2.0","result":{"id":"a","accessToken":"1-b","ad":{"android":{"r_adMob":5}},"optional":{"need_ver":"1"}}})",
    R"({"jsonrpc":"2.0","result":[{"@c":".VHistoryUseCrystal","type":0,"shopItem":{"id":1},"data":{"name":"a"},)"
    R"("created":"2015-03-04T05:06:07Z","keyString":"1","userName":"%E3%81%82","publicDate":1,"score":1.5}]})",
    R"({"jsonrpc":"2.0","error":{"code":1102,"message":"m","data":"No entity"}})",
    "false",
};

/// The same run serves all inputs, so that what one reply leaves behind meets the next.
struct Client {
    Client() {
        runtime.clock().set(0);
        // An error that no caller handles ends the process here, which is how the fuzzer comes to
        // see it.
        runtime.sigUncaughtError.add([](const Failure&) { std::abort(); });
        useTestMaster();
        // The handler reads the reply field at each request, so changing its body is enough to
        // change what the server says. It holds this object's address, so the Client must stay
        // where it was made.
        HttpClient::current().serve("https://", [this](const HttpRequest&) { return reply; });
        Services::init({.id = "Velquin"});
    }

    Runtime runtime;
    HttpResponse reply{.headers = {{"content-type", "application/json"}}};
};

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned random) {
    // Seeding happens only when random is a multiple of 64, so the quotient makes the choice: 128
    // gives 2, the third reply.
    return seedOrMutate(asBytes(SOUND_REPLIES[random / 64 % std::size(SOUND_REPLIES)]), data, size, maxSize, random);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Client* const client = new Client;  // for as long as the process
    const LogCapture warnings;
    client->reply.body.assign(data, data + size);
    // The token and the tracking date are set anew for each input, since the shared client would
    // otherwise keep what an earlier reply did to them.
    $w()->config().appTokens = AppTokens{.accessToken = "1-a"};
    $userData().lastTrackDate.reset();

    $w()->loadApplication();
    const Future<> calls[] = {
        $w()->connect(true),
        $w()->information.listPublicAppInfo(5),
        $w()->score.getSocialRanking("a"),
        $userData().trackAccess(),
        $userData().trackClear(),
        $userData().uploadUserData(true),
        $history().getHistories(),
        DebugService::current().list(),
        DiagnoseService::current().getTrendNames(true),
    };
    std::size_t settled = 0;
    // Success and failure both count, so a bad reply may fail a call but may not leave it hanging.
    for (const Future<>& call : calls) call.then([&] { ++settled; }, [&] { ++settled; });
    client->runtime.advance(1);
    // The callbacks refer to the local count, so the function must not return while one of them
    // could still run.
    if (settled != std::size(calls)) std::abort();
    return 0;
}
