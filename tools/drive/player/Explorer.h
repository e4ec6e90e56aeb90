#pragma once

#include <map>

#include "drive/player/Hand.h"
#include "drive/player/Leads.h"

namespace drive {

/// Walks the field maps of one visit. It always follows the nearest of the least-tried leads: first rooms, talkers and
/// things underfoot, then ways to other places, and only then the goal. So a closed goal makes it try everything again.
class Explorer {
public:
    /// It tries everything `rounds` times before it takes a goal that is open.
    Explorer(Hand& hand, int rounds) : _hand(hand), _rounds(rounds) {}

    /// One gesture, on a map that is at rest.
    void step();

    /// While it holds for a lead, that lead comes before all others, for a few tries.
    std::function<bool(const Lead&)> errand;

private:
    Hand& _hand;
    int _rounds;
    /// Both by the name of a lead.
    std::map<std::string, int> _tries;
    std::map<std::string, int> _gesturesTowards;
};

}  // namespace drive
