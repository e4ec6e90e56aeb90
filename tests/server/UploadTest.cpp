// Blocks of every size stored and read back over real sockets, TLS and plain, on new connections and on one kept.

#include <gmock/gmock.h>

#include <string>

#include "ServerSockets.h"

namespace server {
namespace {

TEST(UploadTest, StoresBlocksOfEverySizeAndGivesThemBackWhole) {
    const TlsServing tls;
    Backend backend(":memory:");
    const HttpServer plain(backend, {});
    for (const bool isTls : {true, false}) {
        const int port = portOf(isTls ? tls.http : plain);
        const TlsClient* client = isTls ? &tls.client : nullptr;
        const std::string authorization = logIn(port, client);
        ASSERT_FALSE(authorization.empty());
        for (const bool isKept : {false, true}) {
            for (const std::size_t size : {1 << 10, 64 << 10, 256 << 10, 1 << 20, 4 << 20}) {
                SCOPED_TRACE(fmt::format("{} kB, {}, {}", size >> 10, isTls ? "TLS" : "plain",
                                         isKept ? "one connection kept" : "new connections"));
                EXPECT_TRUE(storesAndGivesBack(port, client, authorization, size, isKept, 8));
            }
        }
    }
}

}  // namespace
}  // namespace server
