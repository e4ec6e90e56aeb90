// Blocks of every size stored and read back over real sockets, TLS and plain, on new connections and on one kept.

#include <gmock/gmock.h>

#include <string>
#include <thread>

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

// A large answer waits for its reader on disk; where the disk holds as many uploads and answers as it may, in memory.
TEST(UploadTest, GivesALargeBlockBackWholeWhenTheDiskHasNoRoomForIt) {
    Backend backend(":memory:");
    const HttpServer http(backend, {.uploadBytes = 1 << 20});
    const int port = portOf(http);
    const std::string authorization = logIn(port, nullptr);
    const std::string block = blockOf(768 << 10, 5);
    const auto key = Uploader(port, nullptr).call("POST", "/_rest/appData", authorization, block);
    ASSERT_TRUE(key);
    // An upload on its way holds half of the room on disk, so that the block's answer cannot lie there.
    Uploader upload(port, nullptr);
    ASSERT_TRUE(upload.send(fmt::format("POST /_rest/appData HTTP/1.1\r\nHost: x\r\nAuthorization: {}\r\n"
                                        "Content-Length: {}\r\n\r\n",
                                        authorization, 1 << 20) +
                            std::string(512 << 10, 'u')));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Uploader(port, nullptr).call("GET", "/_rest/appData?key=" + *key, authorization), block);
    EXPECT_FALSE(upload.isEndedWithin(std::chrono::milliseconds(0))) << "the upload was cut for the answer's room";
}

}  // namespace
}  // namespace server
