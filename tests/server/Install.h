#pragma once

#include <gmock/gmock.h>

#include "game/service/Services.h"
#include "game/service/UserDataService.h"
#include "orvel/wobbix/Wobbix.h"
#include "orvel/wobbix/WobbixConfig.h"
#include "platform/host/NativeApplication.h"
#include "platform/net/HttpClient.h"
#include "server/HttpServer.h"
#include "support/rules/TestMaster.h"

namespace game {

/// One run of the game's services on a data directory, talking to the server at `url`.
class Install {
public:
    /// `prepare` runs before the client's first call.
    Install(const FilePath& directory, const std::string& url, const std::function<void()>& prepare = {}) {
        runtime.sigUncaughtError.add([](const Failure& error) { ADD_FAILURE() << error.message(); });
        single<Disk>().dataDirectory = directory;
        single<Disk>().flushes = false;
        NativeApplication::current().options.serverUrl = url;
        if (prepare) prepare();
        useTestMaster();
        Services::init({.id = "Velquin"});
        settle();
    }

    void settle() {
        do runtime.advanceFrame();
        while (!HttpClient::current().isIdle());
    }

    /// Throws the call's error.
    template <class T>
    T answer(const Future<T>& call) {
        settle();
        if (!call.isCompleted()) throw Error("The call has not been answered");
        return call.value();
    }

    /// 0 when the call succeeds.
    template <class T>
    int errorCode(const Future<T>& call) try {
        answer(call);
        return 0;
    } catch (const JsonRpcError& error) {
        return error.code();
    }

    Runtime runtime;
};

}  // namespace game
