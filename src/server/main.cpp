#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <limits>

#include "platform/host/OptionValues.h"
#include "server/HttpServer.h"

namespace {

/// Every connection is a descriptor: the server takes as many as the system lets it. What it may open now.
rlim_t openAsManyFilesAsAllowed() {
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0) return RLIM_INFINITY;
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
    getrlimit(RLIMIT_NOFILE, &descriptors);
    return descriptors.rlim_cur;
}

}  // namespace

int main(int argc, char** argv) try {
    using platform::fractionOption, platform::sizeOption, platform::wholeNumberOption;
    // Whatever the server makes holds players' saves and uploads: its user's alone.
    ::umask(S_IRWXG | S_IRWXO);
    const rlim_t files = openAsManyFilesAsAllowed();
    constexpr int MOST_CONNECTIONS = 1 << 20;
    const int mostConnections = std::min(server::mostConnections(), MOST_CONNECTIONS);
    const std::string mostConnectionsWhy =
        mostConnections < MOST_CONNECTIONS
            ? fmt::format("the most that the process's limit of {} open files allows", files)
            : "the most that the server holds";
    std::string database;
    server::Listening listening{.port = 8888};
    int signUps = server::SIGN_UPS_AN_HOUR;
    std::size_t largestBody = server::Backend::MAX_BODY_BYTES;
    CLI::App app("The platform server, through which several installs of the game hand over.", "velquin-server");
    // Numbers are read in decimal digits alone, and each refusal names its option (platform/host/OptionValues.h).
    const auto number = [&app](const std::string& name, const std::string& valueName, std::string help, auto take) {
        return app
            .add_option_function<std::string>(
                name, [name, take](const std::string& text) { take(name, text); }, std::move(help))
            ->type_name(valueName);
    };
    app.add_option("--db", database, "The SQLite file; it is made if need be")->type_name("FILE")->required();
    app.add_option("--host", listening.host, "The address to listen on")->capture_default_str();
    number("--port", "PORT", "0 for any", [&](const std::string& name, const std::string& text) {
        listening.port = static_cast<int>(wholeNumberOption(name, text, 0, 65535));
    })->default_str(std::to_string(listening.port));
    auto* certificate = app.add_option("--cert", listening.certificate, "For HTTPS: a PEM file")->type_name("FILE");
    certificate->needs(app.add_option("--key", listening.key, "Its key")->type_name("FILE")->needs(certificate));
    number("--logins-an-hour", "N", "New logins that one address may make in an hour",
           [&](const std::string& name, const std::string& text) {
               signUps = static_cast<int>(wholeNumberOption(name, text, 1, std::numeric_limits<int>::max()));
           })
        ->default_str(std::to_string(signUps));
    // The bounds that a deployment may outgrow; past the first two, the connections that have waited longest make
    // room, the hoarders first.
    auto* connections =
        number("--connections", "N",
               fmt::format("Open connections in all: 1 to what the process's limit of open files allows ({} here)",
                           mostConnections),
               [&](const std::string& name, const std::string& text) {
                   // Both ends of the range are told, for the upper one depends on the machine.
                   const auto value = platform::decimalDigits(text);
                   if (value == 0u) {
                       throw CLI::ValidationError(
                           name, fmt::format("Value 0 below 1: 1 to {}, {}", mostConnections, mostConnectionsWhy));
                   }
                   if (value > static_cast<std::uint64_t>(mostConnections)) {
                       throw CLI::ValidationError(
                           name, fmt::format("Value {} above {}, {}", text, mostConnections, mostConnectionsWhy));
                   }
                   listening.connectionsInAll = static_cast<int>(wholeNumberOption(name, text, 1, mostConnections));
               });
    connections->default_str(std::to_string(listening.connectionsInAll));
    number("--connection-bytes", "SIZE",
           "What the connections may hold in all of requests, answers and TLS handshakes: 1MB to 1TB, where 1kB is "
           "1024 bytes",
           [&](const std::string& name, const std::string& text) {
               listening.bytesInAll = sizeOption(name, text, std::size_t{1} << 20, std::size_t{1} << 40);
           })
        ->default_str(platform::sizeText(listening.bytesInAll));
    number("--client-timeout", "SECONDS",
           "Seconds, to the millisecond, that a connection may wait for its client, to bring a request or to read its "
           "answer: 1 to 86400",
           [&](const std::string& name, const std::string& text) {
               listening.requestDeadline = std::chrono::milliseconds(fractionOption(name, text, 3, 1000, 86'400'000));
           })
        ->default_str(
            std::to_string(std::chrono::duration_cast<std::chrono::seconds>(listening.requestDeadline).count()));
    number("--upload-bytes", "SIZE",
           "What the bodies of requests on their way, past the first 16kB of each, and answers over 64kB that wait "
           "for their readers may hold on disk in all, in the folder \"uploads\" beside the database: 1MB or more; a "
           "body that would pass it, or leave less than 64MB of the disk free for the database, is refused, and such "
           "an answer waits in memory",
           [&](const std::string& name, const std::string& text) {
               listening.uploadBytes = sizeOption(name, text, std::size_t{1} << 20, std::size_t{1} << 50);
           })
        ->default_str(platform::sizeText(listening.uploadBytes));
    auto* largest = number("--largest-body", "SIZE",
                           "The largest body of a request, as sent and uncompressed: 1kB to a quarter of "
                           "--connection-bytes, which it is by default where that is less than the default",
                           [&](const std::string& name, const std::string& text) {
                               largestBody = sizeOption(name, text, std::size_t{1} << 10, std::size_t{1} << 30);
                           });
    largest->default_str(platform::sizeText(largestBody));
    try {
        app.parse(argc, argv);
        // A body is held whole with its answer: past a quarter of the bytes in all, a few would shut everyone else.
        // The default follows fewer bytes in all; a bound that was given is refused with what to change.
        if (const std::size_t quarter = listening.bytesInAll / 4; largestBody > quarter) {
            if (largest->count() > 0) {
                throw CLI::ValidationError(
                    "--largest-body",
                    fmt::format("at most a quarter of --connection-bytes, {} of {}: lower it, or raise "
                                "--connection-bytes to {}",
                                platform::sizeText(quarter), platform::sizeText(listening.bytesInAll),
                                platform::sizeText(4 * largestBody)));
            }
            fmt::print(stderr, "velquin-server: --largest-body {} in place of {}: a quarter of --connection-bytes\n",
                       platform::sizeText(quarter), platform::sizeText(largestBody));
            largestBody = quarter;
        }
        if (listening.connectionsInAll > mostConnections) {
            fmt::print(stderr, "velquin-server: --connections {} in place of {}: {}\n", mostConnections,
                       listening.connectionsInAll, mostConnectionsWhy);
            listening.connectionsInAll = mostConnections;
        }
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    // A database in memory leaves the uploads to a fresh folder of the system's temporary one.
    if (database != ":memory:") listening.uploadFolder = std::filesystem::absolute(database).parent_path() / "uploads";

    // Blocked before any thread starts, so that only sigwait takes them. The hang-up of the terminal that it was
    // started from ends it as well, with its fresh folder removed; under nohup that signal never comes.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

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
