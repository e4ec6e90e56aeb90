#include "platform/io/InstalledFiles.h"

#include <fmt/format.h>

#include <sstream>
#include <vector>

#include "platform/core/Error.h"
#include "platform/io/Digest.h"

namespace platform {
namespace {

constexpr std::size_t DIGEST_DIGITS = 64;
/// Enough to find each, and short enough for the alert that shows them.
constexpr std::size_t MOST_NAMED = 5;

std::string problemWith(const FilePath& file, const std::string& path, const std::string& digest) {
    if (!Files::exists(file)) return path + " is missing";
    try {
        if (toHex(sha256(Files::read(file))) != digest) return path + " is not as it was installed";
    } catch (const std::exception&) {
        return path + " cannot be read";
    }
    return {};
}

}  // namespace

std::string InstalledFiles::list(const std::map<std::string, std::string>& digestsByPath) {
    std::string lines;
    for (const auto& [path, digest] : digestsByPath) lines += fmt::format("{}  {}\n", digest, path);
    return lines;
}

void InstalledFiles::check(const FilePath& directory) {
    std::string text;
    try {
        text = Files::readText(directory / LIST);
    } catch (const std::exception&) {
        throw IoError(fmt::format("{} is missing or cannot be read", LIST));
    }
    std::vector<std::string> problems;
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        ++count;
        const bool wellFormed = line.size() > DIGEST_DIGITS + 2 && line.compare(DIGEST_DIGITS, 2, "  ") == 0 &&
                                line.find_first_not_of("0123456789abcdef") == DIGEST_DIGITS;
        FilePath file;
        try {
            if (wellFormed) file = Files::resolve(directory, line.substr(DIGEST_DIGITS + 2));
        } catch (const ArgumentError&) {
        }
        if (file.empty()) throw IoError(fmt::format("{} is damaged at line {}", LIST, count));
        std::string problem = problemWith(file, line.substr(DIGEST_DIGITS + 2), line.substr(0, DIGEST_DIGITS));
        if (!problem.empty()) problems.push_back(std::move(problem));
    }
    if (count == 0 || !text.ends_with('\n')) throw IoError(fmt::format("{} is damaged", LIST));
    if (problems.empty()) return;
    const std::size_t named = std::min(problems.size(), MOST_NAMED);
    std::string message = fmt::format("{}", fmt::join(problems.begin(), problems.begin() + named, "\n"));
    if (problems.size() > named) message += fmt::format("\nand {} more", problems.size() - named);
    throw IoError(message);
}

}  // namespace platform
