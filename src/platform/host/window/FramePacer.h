#pragma once

namespace platform {

/// Turns real time into updates at a fixed 60 Hz, whatever the monitor does.
class FramePacer {
public:
    /// How many updates are due after that much more real time. A long stall is not made up for.
    int advance(double seconds);
    double secondsToNextFrame() const;

private:
    double _owed = 0;
};

}  // namespace platform
