/*
 * Writes, reads and checks a list of files with their SHA-256 digests. Reading is strict and
 * rejects the whole list at the first bad line, while checking gathers its findings as text, so
 * that one bad file does not hide the next. Reporting then turns the findings into a single
 * exception.
 */
#include "platform/io/InstalledFiles.h"

#include <fmt/format.h>

#include <sstream>

#include "platform/core/Error.h"
#include "platform/io/Digest.h"

namespace platform {
namespace {

constexpr std::size_t DIGEST_DIGITS = 64;
/// Enough to find each, and short enough for the alert that shows them.
constexpr std::size_t MOST_NAMED = 5;

// Returns an empty string for a file that matches. A read error becomes a finding here, so the
// caller goes on to the remaining files.
std::string problemWith(const FilePath& directory, const InstalledFiles::Entry& entry) {
    const FilePath file = directory / entry.path;
    if (!Files::exists(file)) return entry.path + " is missing";
    try {
        if (toHex(sha256(Files::read(file))) != entry.digest) return entry.path + " is not as it was installed";
    } catch (const std::exception&) {
        return entry.path + " cannot be read";
    }
    return {};
}

}  // namespace

std::string InstalledFiles::list(const std::map<std::string, std::string>& digestsByPath) {
    std::string lines;
    for (const auto& [path, digest] : digestsByPath) lines += fmt::format("{}  {}\n", digest, path);
    return lines;
}

std::vector<InstalledFiles::Entry> InstalledFiles::read(const FilePath& directory) {
    std::string text;
    try {
        text = Files::readText(directory / LIST);
    } catch (const std::exception&) {
        throw IoError(fmt::format("{} is missing or cannot be read", LIST));
    }
    std::vector<Entry> entries;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // A line needs 64 digits, two spaces and at least one character of path, so more than 66
        // in all. The first character that is no lower-case hex digit must stand at index 64,
        // which proves the 64 before it are digits.
        const bool wellFormed = line.size() > DIGEST_DIGITS + 2 && line.compare(DIGEST_DIGITS, 2, "  ") == 0 &&
                                line.find_first_not_of("0123456789abcdef") == DIGEST_DIGITS;
        std::string path = wellFormed ? line.substr(DIGEST_DIGITS + 2) : "";
        try {
            // Below the install, and the same path however it is written.
            if (!path.empty()) path = Files::resolve("", path).string();
        } catch (const ArgumentError&) {
            path.clear();
        }
        // A malformed line and a path that leads outside both arrive here as an empty path. Each
        // earlier line added one entry, so with 3 entries the bad line is number 4.
        if (path.empty()) throw IoError(fmt::format("{} is damaged at line {}", LIST, entries.size() + 1));
        entries.push_back({std::move(path), line.substr(0, DIGEST_DIGITS)});
    }
    // getline also returns a last line that lacks its line break, so a list cut off in the middle
    // of a path is noticed only here.
    if (entries.empty() || !text.ends_with('\n')) throw IoError(fmt::format("{} is damaged", LIST));
    return entries;
}

std::vector<std::string> InstalledFiles::problemsWith(const FilePath& directory, std::span<const Entry> entries) {
    std::vector<std::string> problems;
    for (const Entry& entry : entries) {
        if (std::string problem = problemWith(directory, entry); !problem.empty())
            problems.push_back(std::move(problem));
    }
    return problems;
}

void InstalledFiles::report(const std::vector<std::string>& problems) {
    if (problems.empty()) return;
    // With 7 problems, 5 are named and the message ends in "and 2 more".
    const std::size_t named = std::min(problems.size(), MOST_NAMED);
    std::string message = fmt::format("{}", fmt::join(problems.begin(), problems.begin() + named, "\n"));
    if (problems.size() > named) message += fmt::format("\nand {} more", problems.size() - named);
    throw IoError(message);
}

void InstalledFiles::check(const FilePath& directory) {
    const std::vector<Entry> entries = read(directory);
    report(problemsWith(directory, entries));
}

}  // namespace platform
