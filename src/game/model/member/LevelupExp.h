#pragma once

namespace game {

/// The experience curves, by a job's expType: 0 to 7 for creatures and 8 for the town.
class LevelupExp {
public:
    LevelupExp() = delete;

    /// The total experience at which a level starts.
    static double getCurrentExp(int level, int expType);
    /// The total at which the next level starts; -1 at the end of the curve.
    static double getNextExp(int level, int expType);
};

}  // namespace game
