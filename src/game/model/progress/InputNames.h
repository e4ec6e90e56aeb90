#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/model/Prelude.h"
#include "game/model/save/Serializable.h"

namespace game {

struct Job;

/// A name that was diagnosed, and the job that it gave.
struct InputName {
    std::string name;
    int jobId = 0;

    /// Null when the job no longer exists.
    const Job* job() const;
    std::string toString() const;
};

/// The names that the player has typed, kept as "jobId:name" in the file names.bin.
class InputNames {
public:
    static constexpr int ANY_JOB = -1;

    std::vector<std::string> head10;  ///< the first ten ever
    std::vector<std::string> latest;  ///< the last 3,000, oldest first

    /// Empty when neither the file nor its backup can be read.
    static InputNames load();
    void save() const;
    /// As the one generation of the file (FileIOUtil::saveAlone).
    void saveAlone() const;

    void add(int jobId, std::string_view name);
    /// Searches `latest` only.
    bool contains(std::string_view name, int jobId = ANY_JOB) const;
    std::vector<InputName> getHeadInputNames() const;
    /// Up to `count` different entries of `latest`.
    std::vector<InputName> getRandomInputNames(int count) const;

    void read(DataReader& reader);
    void write(DataWriter& writer) const;
};

}  // namespace game
