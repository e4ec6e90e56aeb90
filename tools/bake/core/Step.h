#pragma once

#include "bake/core/Sources.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace bake {

/// A file that a job makes: in the install directory, or among the contact sheets.
struct Output {
    bool isSheet = false;
    std::string path;

    auto operator<=>(const Output&) const = default;
};

/// What a running job reads from and writes to. Nothing reaches the disk unless the job ends without an exception.
class JobContext : public Sources {
public:
    using Sources::Sources;

    /// Makes a file of the install directory, such as "img/title.png".
    void write(const std::string& path, std::string bytes) { _outputs[{false, path}] = std::move(bytes); }
    void write(const std::string& path, std::span<const std::uint8_t> bytes) {
        write(path, std::string(bytes.begin(), bytes.end()));
    }

    /// Makes a file of the sheets directory: for people to look at, not for the game.
    void writeSheet(const std::string& path, std::span<const std::uint8_t> bytes) {
        _outputs[{true, path}].assign(bytes.begin(), bytes.end());
    }

    const std::map<Output, std::string>& outputs() const { return _outputs; }

private:
    std::map<Output, std::string> _outputs;
};

/// A unit of work. Jobs run side by side in any order. A job's results must follow from its name and from what it
/// reads through its context: `run` captures which thing to bake, never what the planner read in a file.
struct Job {
    std::string name;
    std::function<void(JobContext&)> run;
};

/// One kind of content. Its planner runs on every bake, so it does little more than list files.
struct Step {
    /// The jobs of the step are known as "<name>/<job name>".
    std::string name;
    std::vector<Job> (*plan)(Sources& sources);
    /// Changes whenever the step's code does, so that nothing baked by older code is taken for current.
    std::string version;
};

}  // namespace bake
