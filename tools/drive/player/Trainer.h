#pragma once

#include "drive/player/Reflexes.h"
#include "game/scenes/MainScene.h"

namespace drive {

/// The player between stages: names creatures, picks the party and feeds it the rest.
class Trainer {
public:
    Trainer(Hand& hand, Reflexes& reflexes) : _hand(hand), _reflexes(reflexes) {}

    void openTab(MainScene tab);
    /// Goes wherever a finger over the tab bar points, and through the lesson there.
    void takeLessons();
    /// One from each ball, as far as the roster has room.
    void makeCreatures();
    /// With the spot panel open.
    void arrangeParty();
    /// On the open panel too. Takes members out from the back.
    void trimPartyTo(int size);
    /// The same, for a gate that lets no human through.
    void keepOnlyAMonster();
    /// Fuses the creatures that have no place in the party into those that have.
    void strengthenParty();
    /// Makes room on a crowded roster, and gold for fusions.
    void sellSpares();
    /// Sends creatures to the town that grows. False when there were none to spare.
    bool sendToTown();

private:
    /// Null empties the slot.
    void putInSlot(int slot, const MemberPtr& member);
    void chooseBall(int ballId);
    void fuse(const MemberList& materials, std::string_view startLabel);
    void awaitScene(std::string_view className);

    Hand& _hand;
    Reflexes& _reflexes;
};

}  // namespace drive
