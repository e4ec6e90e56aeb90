// The server program's bounds as its command line sets them.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ServerSockets.h"
#include "platform/io/Files.h"
#include "support/ServerProcess.h"

namespace server {
namespace {

using namespace std::chrono_literals;

std::filesystem::path program() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("velquin-server");
}

int portIn(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

struct Ended {
    int status;
    std::string output;
};

/// The program with `options`, which is expected to end at once, after the shell's `before`; what it printed, and its
/// exit status. It is ended after `seconds`.
Ended run(const std::string& options, const std::string& before = "", int seconds = 10) {
    const TemporaryDirectory files;
    const std::string command = fmt::format(
        "{} timeout {} '{}' {} --db '{}' {} 2>&1", before, seconds, program().string(),
        options.find("--port") != std::string::npos ? "" : "--port 0", (files.path() / "x.db").string(), options);
    FILE* const output = popen(command.c_str(), "r");
    Ended ended{};
    char bytes[512];
    for (std::size_t size = 0; (size = fread(bytes, 1, sizeof bytes, output)) > 0;) ended.output.append(bytes, size);
    const int status = pclose(output);
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ended;
}

TEST(ServerOptionsTest, ListsEachBoundWithItsDefault) {
    const Ended help = run("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--connections N=4096", "--connection-bytes SIZE=64MB", "--client-timeout SECONDS=30",
                               "--largest-body SIZE=4MB", "--upload-bytes SIZE=16GB"})
        EXPECT_THAT(help.output, testing::HasSubstr(option));
}

TEST(ServerOptionsTest, RefusesABadValueByTheOptionsName) {
    const struct {
        const char* options;
        const char* refusal;
    } bad[] = {
        {"--connections 0", "--connections: Value 0 below 1: 1 to "},
        {"--connections 99999999999999999999", "--connections: Value 99999999999999999999 not in range"},
        {"--connections many", "--connections: many is not a whole number in decimal digits"},
        // Numbers are decimal digits alone: no prefix, sign or blank.
        {"--connections 0x10", "--connections: 0x10 is not a whole number in decimal digits"},
        {"--connections +16", "--connections: +16 is not a whole number"},
        {"--connections ' 16'", "--connections:  16 is not a whole number"},
        {"--port -0", "--port: -0 is not a whole number"},
        {"--logins-an-hour 0x10", "--logins-an-hour: 0x10 is not a whole number"},
        {"--connection-bytes 512kB", "--connection-bytes: Value 512kB not in range 1MB to 1TB"},
        {"--connection-bytes 64XB", "--connection-bytes: 64XB is not a size"},
        {"--connection-bytes 0x10MB", "--connection-bytes: 0x10MB is not a size"},
        {"--connection-bytes 1.5GB", "--connection-bytes: 1.5GB is not a size"},
        {"--connection-bytes -64MB", "--connection-bytes: -64MB is not a size"},
        {"--connection-bytes 99999999999999999999MB", "--connection-bytes: Value 99999999999999999999MB not in range"},
        {"--client-timeout 0", "--client-timeout: Value 0 not in range 1 to 86400"},
        {"--client-timeout 0.5", "--client-timeout: Value 0.5 not in range 1 to 86400"},
        {"--client-timeout 1.0005", "--client-timeout: 1.0005 is not a number in decimal digits with at most 3"},
        {"--largest-body 512", "--largest-body: Value 512 not in range 1kB to 1GB"},
        {"--upload-bytes 512kB", "--upload-bytes: Value 512kB not in range 1MB to 1024TB"},
        // A body is held whole: past a quarter of the bytes in all, a few uploads would cut every other connection.
        {"--largest-body 17MB", "--largest-body: at most a quarter of --connection-bytes"},
        {"--connection-bytes 8MB --largest-body 4MB",
         "--largest-body: at most a quarter of --connection-bytes, 2MB of 8MB: lower it, or raise --connection-bytes "
         "to 16MB"},
        {"--largest-body 4MB --connection-bytes 1MB", "--largest-body: at most a quarter of --connection-bytes, 256kB"},
    };
    for (const auto& [options, refusal] : bad) {
        const Ended ended = run(options);
        EXPECT_NE(ended.status, 0) << options;
        EXPECT_THAT(ended.output, testing::StartsWith(refusal)) << options;
    }
}

TEST(ServerOptionsTest, HoldsNoMoreConnectionsThanTheProcessMayOpenAndSaysSo) {
    // Of 1000 descriptors, the database's and a few more go first, and each connection may bring another waiting.
    const std::string fewFiles = "ulimit -n 1000;";
    const Ended told = run("--connections 1000", fewFiles);
    EXPECT_NE(told.status, 0);
    EXPECT_THAT(told.output, testing::StartsWith("--connections: Value 1000 above 468, the most that the process's "
                                                 "limit of 1000 open files allows"));
    const Ended byDefault = run("", fewFiles, 1);
    EXPECT_THAT(byDefault.output, testing::HasSubstr("velquin-server: --connections 468 in place of 4096"));
    EXPECT_THAT(byDefault.output, testing::HasSubstr("listening on"));
    EXPECT_THAT(run("--help", fewFiles).output, testing::HasSubstr("(468 here)"));
    // Too few says the machine's bound too.
    EXPECT_THAT(run("--connections 0", fewFiles).output,
                testing::StartsWith("--connections: Value 0 below 1: 1 to 468, the most that the process's limit of "
                                    "1000 open files allows"));
    EXPECT_THAT(run("--connections 99999999999999999999", fewFiles).output,
                testing::StartsWith("--connections: Value 99999999999999999999 not in range 1 to 468"));
}

// Fewer bytes in all alone would have a body that its default bound lets in shut every other connection.
TEST(ServerOptionsTest, TheLargestBodyByDefaultFollowsFewerBytesInAllAndSaysSo) {
    const Ended started = run("--connection-bytes 1MB", "", 1);
    EXPECT_THAT(started.output, testing::HasSubstr("velquin-server: --largest-body 256kB in place of 4MB: a quarter of "
                                                   "--connection-bytes"));
    EXPECT_THAT(started.output, testing::HasSubstr("listening on"));
}

/// A call to the test service with `spaces` more bytes of its JSON after the call.
std::string adding(std::size_t spaces) {
    const std::string body = R"({"jsonrpc":"2.0","id":1,"method":"add","params":[1,2]})" + std::string(spaces, ' ');
    return fmt::format("POST /_jsonrpc/jsonRpcTest HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n{}", body.size(),
                       body);
}

/// The answer's head and body, up to the end of a JSON body or of the connection.
std::string answerTo(int port, const std::string& request) {
    const int socket = connectTo(port, "127.0.0.6");
    std::string reply;
    const timeval waiting{.tv_sec = 10, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &waiting, sizeof waiting);
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t size = send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (size <= 0) break;
        sent += static_cast<std::size_t>(size);
    }
    char bytes[4096];
    for (ssize_t size = 0; !reply.ends_with("}") && (size = recv(socket, bytes, sizeof bytes, 0)) > 0;)
        reply.append(bytes, static_cast<std::size_t>(size));
    close(socket);
    return reply;
}

TEST(ServerOptionsTest, TheServerHoldsNoMoreConnectionsThanItIsTold) {
    const TemporaryDirectory files;
    const ServerProcess server(files.path() / "server.db", "--connections 2");
    const int port = portIn(server.url);
    const int first = connectTo(port, "127.0.2.1");
    std::this_thread::sleep_for(100ms);
    const int second = connectTo(port, "127.0.2.2");
    std::this_thread::sleep_for(1s);

    // A third is let in by cutting the one that has waited longest.
    EXPECT_THAT(answerTo(port, adding(0)), testing::HasSubstr(R"("result":3)"));
    EXPECT_TRUE(isCut(first));
    EXPECT_FALSE(isCut(second));
    close(first);
    close(second);
}

TEST(ServerOptionsTest, TheServerTakesBodiesAsLargeAsItIsToldAndNoLarger) {
    const TemporaryDirectory files;
    const ServerProcess small(files.path() / "small.db", "--largest-body 8kB");
    const std::string refusal = answerTo(portIn(small.url), adding(8 << 10));
    EXPECT_THAT(refusal, testing::StartsWith("HTTP/1.1 413 "));
    EXPECT_THAT(refusal, testing::HasSubstr(R"("data":"The body is larger than the 8kB that this server takes")"));
    EXPECT_THAT(answerTo(portIn(small.url), adding(4 << 10)), testing::HasSubstr(R"("result":3)"));
    // Past the 4 MB that it takes unless told.
    const ServerProcess large(files.path() / "large.db", "--largest-body 6MB");
    EXPECT_THAT(answerTo(portIn(large.url), adding(5 << 20)), testing::HasSubstr(R"("result":3)"));
}

TEST(ServerOptionsTest, TheServerCutsAClientThatWaitsPastItsTimeout) {
    const TemporaryDirectory files;
    // To the millisecond: a whole second would cut it before the first look.
    const ServerProcess server(files.path() / "server.db", "--client-timeout 1.5");
    const int socket = connectTo(portIn(server.url), "127.0.2.3");
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(isCut(socket));
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(isCut(socket));
    close(socket);
}

TEST(ServerOptionsTest, TheServerHoldsNoMoreBytesThanItIsTold) {
    // A hundred requests whose heads of 15 kB stall before their end: a megabyte holds some of them, 64 MB all. (A
    // body goes to disk as it comes, and an answer that its client does not read waits in the system's buffers.)
    const auto cutOf = [](const std::string& options) {
        const TemporaryDirectory files;
        const ServerProcess server(files.path() / "server.db", options);
        const std::string head = "POST /_rest/appData HTTP/1.1\r\nHost: x\r\nX-Long: " + std::string(15'000, 'x');
        std::vector<int> sockets;
        for (int made = 0; made < 100; ++made) {
            sockets.push_back(connectTo(portIn(server.url), fmt::format("127.0.2.{}", 10 + made % 20)));
            send(sockets.back(), head.data(), head.size(), MSG_NOSIGNAL);
            std::this_thread::sleep_for(5ms);
        }
        std::this_thread::sleep_for(1500ms);
        const auto cut = std::ranges::count_if(sockets, isCut);
        for (const int socket : sockets) close(socket);
        return cut;
    };
    EXPECT_GE(cutOf("--connection-bytes 1MB --largest-body 256kB"), 3);
    EXPECT_EQ(cutOf(""), 0);
}

TEST(ServerOptionsTest, TheServerRefusesAnUploadPastItsDiskBoundAndSaysWhy) {
    const TemporaryDirectory files;
    const ServerProcess server(files.path() / "server.db", "--upload-bytes 1MB");
    const int port = portIn(server.url);
    // A call gets the refusal in its answer, as every call does; a stored block gets it as its status.
    const std::string block(2 << 20, 'x');
    const std::pair<std::string, std::string> uploads[] = {
        {adding(2 << 20), "HTTP/1.1 200 "},
        {fmt::format("POST /_rest/appData HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n{}", block.size(), block),
         "HTTP/1.1 507 "},
    };
    for (const auto& [upload, status] : uploads) {
        const std::string refused = answerTo(port, upload);
        EXPECT_THAT(refused, testing::StartsWith(status));
        EXPECT_THAT(refused, testing::HasSubstr(R"("code":507)"));
        EXPECT_THAT(refused,
                    testing::HasSubstr("The server holds as many uploads on their way as it may, so nothing of "
                                       "the call was kept"));
    }
    // What it had put on disk has gone: the next uploads, each within the bound, are taken.
    for (int made = 0; made < 3; ++made)
        EXPECT_THAT(answerTo(port, adding(700 << 10)), testing::HasSubstr(R"("result":3)"));
    // Its folder holds nothing that has a name.
    EXPECT_TRUE(std::filesystem::is_empty(files.path() / "uploads"));
}

}  // namespace
}  // namespace server
