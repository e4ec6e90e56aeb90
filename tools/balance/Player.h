#pragma once

#include "balance/Course.h"
#include "game/model/battler/BattlerFwd.h"

namespace game {
struct Job;
}

namespace balance {

struct Outing {
    bool isWon = false;
    int battles = 0;
    int turns = 0;
};

// A plain player, acting on the live record through the game's own services. They fight on automatic, heal by magic
// between battles, and use no medicine, book, box, supporter or cheer, so a real player does somewhat better.

/// Between stages: evolves who can, names every ball, and takes in, fuses or sells what is born.
void prepareParty(int partySize, int aimLevel);

/// A creature of that job at that level, or its level limit if lower, under a name of its own, added to the roster.
game::MemberPtr makeMember(const game::Job* job, int level);

/// Plays the stage and keeps what it gives.
Outing play(const Course& course);

/// Plays it with the party at that level, as far as their jobs allow, and keeps nothing.
Outing rehearse(const Course& course, int level);

/// Plays it with the party as it stands, and keeps nothing.
Outing tryOut(const Course& course);

/// Plays it with the party as it stands, which gains experience from battle to battle as in the game; keeps no clear.
Outing tryOutGrowing(const Course& course);

}  // namespace balance
