/*
 * Serves the content from memory, as bytes, listings and fingerprints. The constructor only notes
 * which files exist; `load` reads and digests one when it is first asked for, and both `find` and
 * `fingerprint` go through it, so they agree. A content file created after construction is
 * therefore not seen.
 */
#include "bake/core/ContentTree.h"

#include "bake/core/Disk.h"

#include <fmt/ranges.h>

namespace bake {

ContentTree::ContentTree(const std::filesystem::path& root) : _root(root) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            _files.try_emplace(entry.path().lexically_relative(root).generic_string());
        }
    }
}

const ContentTree::File* ContentTree::load(const std::string& path) {
    const bool isOutside = path.starts_with('/');
    File* file = nullptr;
    if (isOutside) {
        // The lock covers just the insertion. Map elements do not move, so the slow read can
        // happen outside it, with `call_once` making other threads that want the same file wait.
        const std::scoped_lock lock(_outsideMutex);
        file = &_outside[path];
    } else if (const auto found = _files.find(path); found != _files.end()) {
        file = &found->second;
    } else {
        return nullptr;
    }
    std::call_once(file->loaded, [&] {
        const std::filesystem::path where = isOutside ? std::filesystem::path(path) : _root / path;
        // A file outside may turn out to be missing, and that answer is kept for the rest of the
        // bake too.
        file->present = !isOutside || std::filesystem::is_regular_file(where);
        if (file->present) {
            file->bytes = Files::readText(where);
            file->digest = digestOf(file->bytes);
        }
    });
    return file->present ? file : nullptr;
}

const std::string* ContentTree::find(const std::string& path) {
    const File* file = load(path);
    return file ? &file->bytes : nullptr;
}

std::vector<std::string> ContentTree::list(const std::string& folder, const std::string& ending) const {
    // With the slash, "art" lists "art/a.png" but not "artwork/a.png". An empty folder lists
    // everything.
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
    std::vector<std::string> paths;
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file) {
        if (file->first.ends_with(ending)) {
            paths.push_back(file->first);
        }
    }
    return paths;
}

std::string ContentTree::fingerprint(const Input& input) {
    if (input.listedEnding) {
        // Covers names alone: adding, removing or renaming a file changes it, editing one does
        // not.
        return digestOf(fmt::format("{}", fmt::join(list(input.path, *input.listedEnding), "\n")));
    }
    const File* file = load(input.path);
    // No hexadecimal digest reads "absent", so a record made without the file stops holding once
    // the file appears.
    return file ? file->digest : "absent";
}

}  // namespace bake
