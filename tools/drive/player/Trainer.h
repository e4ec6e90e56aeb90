#pragma once

#include <map>

#include "drive/player/Reflexes.h"
#include "game/scenes/MainScene.h"

namespace game {
struct Job;
}

namespace drive {

/// The player between stages: names creatures, picks the party and feeds it the rest.
class Trainer {
public:
    Trainer(Hand& hand, Reflexes& reflexes) : _hand(hand), _reflexes(reflexes) {}

    void openTab(MainScene tab);
    /// Goes wherever a finger over the tab bar points, and through the lesson there.
    void takeLessons();
    /// One from each ball, as far as the roster has room. Those that an evolution waits for come first, under names
    /// that give their jobs, or, blind, from the balls that they are born of.
    void makeCreatures();
    /// Evolves a member of the party at its level limit whose materials and gold are at hand. False when none was.
    bool evolveParty();
    /// A member of the party could evolve but for a fairy, which no name of its balls gives.
    bool wantsFairy();
    /// The kind of ball that a material of such an evolution is born from, where no ball that it holds gives a name
    /// for it. None while gold is what the evolution waits for.
    std::optional<int> wantedBall();
    /// The kinds of ball that traders met in towns sell, each with its town's place on the world map.
    std::map<int, PointInt> traders;
    /// With the spot panel open.
    void arrangeParty();
    /// On the open panel too: the strongest of those left over help as supporters.
    void arrangeSupporters();
    /// On the open panel too. Takes members out from the back.
    void trimPartyTo(int size);
    /// The same, for a gate that lets no human through: the strongest monsters, as many as the party holds.
    void keepOnlyMonsters();
    /// Fuses the creatures that have no place in the party into those that have.
    void strengthenParty();
    /// Makes room on a crowded roster, and gold for fusions.
    void sellSpares();
    /// Sends creatures to the town that grows. False when there were none to spare.
    bool sendToTown();

private:
    /// Null empties the slot.
    void putInSlot(int slot, const MemberPtr& member);
    /// On the open panel: those of them who help as supporters leave their slots.
    void releaseSupporters(const MemberList& members);
    /// False when the ball could not be chosen.
    bool chooseBall(int ballId);
    void fuse(const MemberList& materials, std::string_view startLabel);
    void awaitScene(std::string_view className);
    /// Its job grows as far as the last area asks, or evolves by a recipe whose creatures the roster holds or a name
    /// gives, which only counts at its level limit.
    bool canKeepUp(const MemberPtr& member);
    /// A ball that it holds and a name that gives that job with it, from a search of its own. Blind, the ball of the
    /// job's kind and no name, for it can only try; but never for a fairy, which the fairy forest gives for sure.
    std::optional<std::pair<int, std::string>> nameGiving(const Job* job);
    /// Empty where no name was found.
    const std::string& nameFrom(const Job* job, int ballId);

    /// The names that it has found, by job and ball; empty where it has searched in vain.
    std::map<std::pair<const Job*, int>, std::string> _namesFound;

    Hand& _hand;
    Reflexes& _reflexes;
};

}  // namespace drive
