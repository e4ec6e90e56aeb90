#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/core/Owner.h"

namespace game {

/// The special names: those shipped with the game, or the newest pack that has been downloaded.
class UniqueNameStore : public Owner {
public:
    /// Where the records of a name lie in the names data.
    struct Range {
        std::size_t offset = 0;
        std::size_t length = 0;
    };
    using Index = std::unordered_map<int, Range>;  ///< by the hash of the name

    /// Copies the shipped names data to the storage, and takes the stored pack or else the shipped names.
    void load();
    /// Fetches a newer pack if the server has one, and puts it in force. True when it did; it never fails.
    Future<bool> update();

    static int calcHashCode(std::string_view name);
    std::optional<Range> find(std::string_view name) const;
    /// The JSON list of the name's records, as text; none when it has none or they cannot be read.
    std::optional<std::string> readRecords(std::string_view name) const;
    /// Records that the index points to and that cannot be read or parsed give a name without entry. Those of the
    /// shipped names data mean a damaged install, which the player is told of once; a pack's pass in silence.
    void reportUnreadable(const std::string& reason) const;
    /// Of the pack in force; 0 for the shipped names.
    double timestamp() const { return _names.timestamp; }

private:
    /// An index only ever goes with its own data.
    struct Names {
        Index index;
        std::filesystem::path dataFile;
        double timestamp = 0;
    };

    static std::optional<Names> readStoredPack();

    Names _names;
};

}  // namespace game
