#pragma once

#include "bake/core/ContentTree.h"
#include "bake/core/SourceLine.h"

#include <set>
#include <string>
#include <vector>

namespace bake {

/// A job's only way to the content. Whatever is looked at through it is thereby declared an input of the job,
/// so a job runs again exactly when one of these answers would differ. Paths are relative to content/; a file of the
/// system outside it is named by its absolute path, and may be asked after and read but not listed.
class Sources {
public:
    explicit Sources(ContentTree& tree) : _tree(tree) {}

    bool exists(const std::string& path);

    /// The bytes of a file. A missing file is a ContentError, at `namedAt` when that is given.
    const std::string& read(const std::string& path, const Place& namedAt = {});
    std::vector<SourceLine> lines(const std::string& path, const Place& namedAt = {});

    /// The files at any depth below `folder` whose names end in `ending`, sorted.
    std::vector<std::string> list(const std::string& folder, const std::string& ending = "");

    const std::set<Input>& inputs() const { return _inputs; }

private:
    ContentTree& _tree;
    std::set<Input> _inputs;
};

/// The path that `reference` means inside the file `from`: beside that file, or below content/ when it starts with "/".
std::string resolvePath(const std::string& from, const std::string& reference);

/// "art/icons/items.px" gives "items".
std::string stemOf(const std::string& path);

}  // namespace bake
