/*
 * Answers a job's questions about the content and notes each one as an input before looking up the
 * answer.
 */
#include "bake/core/Sources.h"

namespace bake {

bool Sources::exists(const std::string& path) {
    // A missing file is noted too, so that its appearance later makes the job run again.
    _inputs.insert({path});
    return _tree.find(path) != nullptr;
}

const std::string& Sources::read(const std::string& path, const Place& namedAt) {
    // exists() records the input, so read() needs no note of its own.
    if (!exists(path)) {
        throw ContentError(namedAt.file.empty() ? Place{path} : namedAt, "there is no file {}", path);
    }
    return *_tree.find(path);
}

std::vector<SourceLine> Sources::lines(const std::string& path, const Place& namedAt) {
    return splitLines(path, read(path, namedAt));
}

std::vector<std::string> Sources::list(const std::string& folder, const std::string& ending) {
    _inputs.insert({folder, ending});
    return _tree.list(folder, ending);
}

std::string resolvePath(const std::string& from, const std::string& reference) {
    // "/img/a.px" gives "img/a.px"; inside "effect/map.anim", "../img/a.px" gives the same.
    if (reference.starts_with('/')) {
        return reference.substr(1);
    }
    return (std::filesystem::path(from).parent_path() / reference).lexically_normal().generic_string();
}

std::string stemOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace bake
