/*
 * Reads the command line into BakeOptions, runs all steps through bakeContent and turns its report
 * into a summary and an exit code. Errors that the report collects are printed ahead of the
 * summary, while an exception prints its own message and no summary. Both end in EXIT_FAILURE.
 */
#include "bake/Steps.h"
#include "bake/core/Baker.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>

namespace {

int bakeAndReport(const bake::BakeOptions& options) {
    // A steady clock, so that a change of the system time cannot distort the elapsed seconds.
    const auto start = std::chrono::steady_clock::now();
    const bake::BakeReport report = bake::bakeContent(bake::allSteps(), options);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    for (const std::string& error : report.errors) {
        fmt::print(stderr, "{}\n", error);
    }
    fmt::print("content: {} baked, {} from the cache, {} up to date, {} errors ({:.1f} s)\n", report.baked,
               report.fromCache, report.upToDate, report.errors.size(), elapsed.count());
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    bake::BakeOptions options;
    CLI::App app("Bakes the game's content into its install directory.");
    app.add_option("--content", options.content, "The sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "The install directory")->required();
    app.add_option("--sheets", options.sheets, "Where the contact sheets go")->required();
    app.add_option("--only", options.only, "Run only the jobs that match, such as 'atlas/title*'");
    app.add_option("--cache", options.cache, "Results shared between build trees")->envname("VELQUIN_BAKE_CACHE");
    // Returns from main by itself on a bad command line and on --help, so the bake starts only
    // with the required options filled in.
    CLI11_PARSE(app, argc, argv);

    try {
        return bakeAndReport(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
