#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/model/Prelude.h"
#include "game/model/save/Serializable.h"

namespace game {

/// The spots whose list of treasures the player has unlocked.
class SpotInfoStatus {
public:
    bool isViewed(std::string_view spotKey) const;
    /// True when it is new.
    bool setViewed(std::string spotKey);

    void read(DataReader& reader);
    void write(DataWriter& writer) const;

private:
    std::vector<std::string> _viewedKeys;
};

}  // namespace game
