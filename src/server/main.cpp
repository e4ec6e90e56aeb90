#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>

#include "server/HttpServer.h"

int main(int argc, char** argv) try {
    std::string database;
    server::Listening listening{.port = 8888};
    int signUps = server::SIGN_UPS_AN_HOUR;
    CLI::App app("The platform server, through which several installs of the game hand over.", "velquin-server");
    app.add_option("--db", database, "The SQLite file; it is made if need be")->type_name("FILE")->required();
    app.add_option("--host", listening.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", listening.port, "0 for any")->capture_default_str()->check(CLI::Range(0, 65535));
    auto* certificate = app.add_option("--cert", listening.certificate, "For HTTPS: a PEM file")->type_name("FILE");
    certificate->needs(app.add_option("--key", listening.key, "Its key")->type_name("FILE")->needs(certificate));
    app.add_option("--logins-an-hour", signUps, "New logins that one address may make in an hour")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    // The bounds that a deployment may outgrow; past the first two, the connections that have waited longest make
    // room, the hoarders first.
    app.add_option("--connections", listening.connectionsInAll,
                   "Open connections in all, 1 or more; fewer if the system lets the process open fewer files")
        ->type_name("N")
        ->capture_default_str()
        ->check(CLI::Range(1, 1 << 20).description(""));
    app.add_option("--connection-bytes", listening.bytesInAll,
                   "What the connections may hold in all of requests, answers and TLS handshakes: 1MB or more")
        ->type_name("SIZE")
        ->default_str("64MB")
        ->transform(CLI::AsSizeValue(false).description(""))
        ->check(CLI::Range(std::size_t{1} << 20, std::size_t{1} << 40).description(""));
    int seconds = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(listening.requestDeadline).count());
    app.add_option(
           "--client-timeout", seconds,
           "Seconds that a connection may wait for its client, to bring a request or to read its answer: 1 to 86400")
        ->type_name("SECONDS")
        ->capture_default_str()
        ->check(CLI::Range(1, 24 * 60 * 60).description(""));
    app.add_option("--upload-bytes", listening.uploadBytes,
                   "What the bodies of requests on their way may hold on disk in all, past the first 16kB of each, in "
                   "the folder \"uploads\" beside the database: 1MB or more; one that would pass it is refused as on "
                   "a full disk")
        ->type_name("SIZE")
        ->default_str("16GB")
        ->transform(CLI::AsSizeValue(false).description(""))
        ->check(CLI::Range(std::size_t{1} << 20, std::size_t{1} << 50).description(""));
    std::size_t largestBody = server::Backend::MAX_BODY_BYTES;
    app.add_option("--largest-body", largestBody,
                   "The largest body of a request, as sent and uncompressed: 1kB to a quarter of --connection-bytes")
        ->type_name("SIZE")
        ->default_str("4MB")
        ->transform(CLI::AsSizeValue(false).description(""))
        ->check(CLI::Range(std::size_t{1} << 10, std::size_t{1} << 30).description(""));
    try {
        app.parse(argc, argv);
        // A body is held whole with its answer: past a quarter of the bytes in all, a few would shut everyone else.
        if (largestBody > listening.bytesInAll / 4)
            throw CLI::ValidationError("--largest-body", "at most a quarter of --connection-bytes");
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    listening.requestDeadline = std::chrono::seconds(seconds);
    // A database in memory leaves the uploads to the system's temporary folder.
    if (database != ":memory:") listening.uploadFolder = std::filesystem::absolute(database).parent_path() / "uploads";

    // Blocked before any thread starts, so that only sigwait takes them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM}) sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Every connection is a descriptor: the server takes as many as the system lets it.
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) == 0) {
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }

#ifdef M_MMAP_THRESHOLD
    // Answers and uploads of megabytes come and go all the time. By default the allocator would raise its threshold
    // to the largest block once freed and keep such blocks in its heaps, so that the process held far more than the
    // bytes that the connections are allowed in all; mapped each time, they go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif

    server::Backend backend(database, signUps, largestBody);
    const server::HttpServer http(backend, listening);
    fmt::print("listening on {}\n", http.url());
    std::fflush(stdout);
    // Connections come and go by the thousand, each leaving holes in the allocator's heaps that it would keep for
    // itself; once a second it hands the free pages back to the system, so that the process holds what its
    // connections hold and not the most that they ever held.
    const timespec second{.tv_sec = 1, .tv_nsec = 0};
    while (sigtimedwait(&endings, nullptr, &second) < 0) {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "velquin-server: {}\n", error.what());
    return 1;
}
