#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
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
    CLI11_PARSE(app, argc, argv);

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

    server::Backend backend(database, signUps);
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
