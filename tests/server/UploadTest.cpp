// Blocks of every size stored and read back over real sockets, TLS and plain, on new connections and on one kept.

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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

// Large bodies that end together count as they are read, two at a time: one that waits for its read holds nothing of
// it, and no room is made for it of the uploads still coming in nor of a player between its calls.
TEST(UploadTest, AnswersLargeUploadsThatEndTogetherAndKeepsAPlayerBetweenCalls) {
    constexpr int UPLOADS = 12;
    constexpr std::size_t BODY = 4 << 20;
    Backend backend(":memory:");
    // Three such bodies counted with the answers being made pass the bound; the two read at once do not.
    const HttpServer http(backend, {.bytesInAll = 12 << 20});
    const int port = portOf(http);
    const std::string authorization = logIn(port, nullptr);
    Uploader player(port, nullptr, std::chrono::seconds(5), 0, "127.0.0.2");
    ASSERT_TRUE(player.call("POST", "/_rest/appData", authorization, "record"));
    std::vector<std::unique_ptr<Uploader>> uploads;
    const std::string body = blockOf(BODY, 7);
    for (int made = 0; made < UPLOADS; ++made) {
        uploads.push_back(std::make_unique<Uploader>(port, nullptr, std::chrono::seconds(20), 0,
                                                     fmt::format("127.0.0.{}", 10 + made)));
        ASSERT_TRUE(uploads.back()->send(
            fmt::format("POST /_rest/appData HTTP/1.1\r\nHost: x\r\nAuthorization: {}\r\nContent-Length: {}\r\n\r\n",
                        authorization, BODY) +
            body.substr(0, BODY - 1)));
    }
    // The player has waited a while since its call, as the uploads' last bytes come together.
    std::this_thread::sleep_for(std::chrono::milliseconds(1'100));
    for (const auto& upload : uploads) ASSERT_TRUE(upload->send(body.substr(BODY - 1)));
    for (const auto& upload : uploads) {
        EXPECT_TRUE(upload->answer() && upload->head().starts_with("HTTP/1.1 200"))
            << "an upload whose body came whole was cut";
    }
    EXPECT_FALSE(player.isEndedWithin(std::chrono::milliseconds(0))) << "the player was cut for the uploads' room";
    EXPECT_TRUE(player.call("POST", "/_rest/appData", authorization, "again"));
}

}  // namespace
}  // namespace server
