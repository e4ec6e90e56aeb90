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
    const auto found = _files.find(path);
    if (found == _files.end()) {
        return nullptr;
    }
    File& file = found->second;
    std::call_once(file.loaded, [&] {
        file.bytes = Files::readText(_root / path);
        file.digest = digestOf(file.bytes);
    });
    return &file;
}

const std::string* ContentTree::find(const std::string& path) {
    const File* file = load(path);
    return file ? &file->bytes : nullptr;
}

std::vector<std::string> ContentTree::list(const std::string& folder, const std::string& ending) const {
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
        return digestOf(fmt::format("{}", fmt::join(list(input.path, *input.listedEnding), "\n")));
    }
    const File* file = load(input.path);
    return file ? file->digest : "absent";
}

}  // namespace bake
