#pragma once

#include "game/model/record/UserData.h"

namespace game {

/// The operations on the player record that end in a save.
class UserDataService : public Owner {
public:
    static constexpr const char* SAVE_FILE = "userData";

    enum class LoadResult {
        LOADED,
        NEW_GAME,    ///< there was no save
        UNREADABLE,  ///< a new game too, and the player has to be told; the files were moved aside
    };

    /// The creature that the current fusion or skill-book screen works on.
    MemberPtr currentMember;

    UserData& currentData() const { return UserData::current(); }

    // ---- Storage. What cannot be written throws an IoError, and leaves the previous save to be found.

    /// Once, after the master data: reads the save file, or else its backup, into the live record.
    LoadResult load();
    /// Writes the whole record. A resumed map then starts from the map's own position.
    void save();
    /// Rewrites only the head of the save file.
    void savePlayerPosition(PlayerPosition position);
};

UserDataService& $userData();

}  // namespace game
