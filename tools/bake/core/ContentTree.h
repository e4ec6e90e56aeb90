#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// Something that a job looked at: one file, or the names of the files in a folder.
struct Input {
    std::string path;
    /// Set for a folder listing: the ending that the names were filtered by.
    std::optional<std::string> listedEnding;

    auto operator<=>(const Input&) const = default;
};

/// The content directory. Each file is read once, so that an edit during a bake cannot split a result from its digest.
/// Paths are relative and use "/", but for a file of the system outside the content, such as one that a package
/// installs, which is named by its absolute path and read when first asked for. Safe to share between threads.
class ContentTree {
public:
    explicit ContentTree(const std::filesystem::path& root);

    /// The bytes of a file, or null when there is none. They live as long as the tree.
    const std::string* find(const std::string& path);

    /// The files at any depth below `folder` whose names end in `ending`, sorted.
    std::vector<std::string> list(const std::string& folder, const std::string& ending) const;

    /// A text that changes exactly when the input does.
    std::string fingerprint(const Input& input);

private:
    struct File {
        std::once_flag loaded;
        bool present = true;
        std::string bytes;
        std::string digest;
    };

    const File* load(const std::string& path);

    std::filesystem::path _root;
    std::map<std::string, File> _files;
    std::mutex _outsideMutex;  // guards the one below; its files themselves load as those of the content do
    std::map<std::string, File> _outside;
};

}  // namespace bake
