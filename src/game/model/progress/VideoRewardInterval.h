#pragma once

#include <array>

#include "game/model/Prelude.h"
#include "game/model/save/Serializable.h"
#include "platform/core/Clock.h"

namespace game {

/// When each kind of reward video may next be watched.
class VideoRewardInterval {
public:
    static constexpr int TYPE_ITEM = 0;
    static constexpr int TYPE_HITOGATA = 1;
    static constexpr int TYPE_BALL = 2;

    /// 0 when it has never been watched.
    Millis getAvailable(int type) const { return _availables.at(type); }
    bool isAvailable(int type) const;
    /// Starts the wait after a video.
    void setNextAvailable(int type);
    void reset() { _availables = {}; }

    void read(DataReader& reader);
    void write(DataWriter& writer) const;

private:
    std::array<Millis, 3> _availables{};
};

}  // namespace game
