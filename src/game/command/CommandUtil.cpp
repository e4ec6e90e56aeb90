/*
 * Turns a target number of a command into characters, counting places in the party with the player
 * first and the companion kept apart.
 */
#include "game/command/CommandUtil.h"

#include "game/scenes/map/MapEventScene.h"

namespace game {

std::vector<Character*> CommandUtil::getTarget(const MapEventScene& scene, int target) {
    std::vector<Character*> party{scene.mapController->player()};
    std::vector<Character*> companion;
    // The companion takes up no place, so the followers behind it move up.
    for (Character* follower : scene.mapController->followers)
        (follower->isPiruke ? companion : party).push_back(follower);

    if (target == TARGET_PIRUKE) return companion;
    if (target == TARGET_ALL) {
        party.insert(party.end(), companion.begin(), companion.end());
        return party;
    }
    // With the player and one other member the party has two places: target 1 gives the follower,
    // and target 2 gives nobody.
    if (target < 0 || target >= std::ssize(party)) return {};
    return {party[target]};
}

}  // namespace game
