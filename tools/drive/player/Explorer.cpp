/*
 * Makes one gesture on a field map for each call of step. It surveys the map's leads, ranks them
 * by how often they were tried and then by kind, and taps the tile or the arrow of the first. The
 * counts in _tries and _gesturesTowards outlive the call, so a lead falls back in the ranking as
 * it is used up.
 */
#include "drive/player/Explorer.h"

#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/map/hud/MapEventSceneUi.h"

namespace drive {
namespace {

bool needsRest() {
    constexpr double RESTED = 0.8;
    for (const MemberPtr& member : UserData::current().partyMembers()) {
        const BattlerParameters& most = member->parameter();
        // One value below 80 percent is enough: of 100 HP, 79 counts as hurt and 80 does not.
        if (member->hp < RESTED * most.maxHp || member->sp < RESTED * most.maxSp) return true;
    }
    return false;
}

}  // namespace

void Explorer::step() {
    constexpr int MOST_TRIES = 8;
    constexpr int MOST_ERRAND_TRIES = 3;
    /// After so many, a lead that keeps turning the party back counts as tried.
    constexpr int MOST_GESTURES = 40;
    const MapEventScene& map = *Sight::scene<MapEventScene>();
    const Survey survey = surveyMap(map);
    if (survey.leads.empty()) return _hand.wait(1);
    // The place where the party stands gets a try on arrival, not for each gesture made there. The
    // erase comes first so that it always runs. The test for zero is needed because the ranking
    // below creates entries of 0 for leads it merely looks at.
    if (_gesturesTowards.erase(survey.here) > 0 || !_tries.contains(survey.here) || _tries[survey.here] == 0)
        ++_tries[survey.here];

    // A hurt party drinks first, once a visit.
    const bool isHurt = needsRest();
    // Pairs compare by the first number, then by kind, and a full tie goes to the lead that the
    // survey lists first. An errand ranks at -2 and a spring for a hurt party at -1, ahead of any
    // count of tries.
    const Lead& lead = *std::ranges::min_element(survey.leads, {}, [&](const Lead& candidate) {
        const int tries = _tries[candidate.name];
        if (errand && tries < MOST_ERRAND_TRIES && errand(candidate)) return std::pair(-2, candidate.kind);
        if (candidate.kind == Lead::Kind::SPRING && isHurt && tries == 0) return std::pair(-1, candidate.kind);
        // A goal starts with a handicap: with 3 rounds an untried goal ranks as 2, level with
        // leads tried twice.
        return std::pair(tries + (candidate.kind == Lead::Kind::GOAL ? _rounds - 1 : 0), candidate.kind);
    });
    if (_tries[lead.name] == MOST_TRIES) throw Error("the player finds no way on in " + map.mapEvent->fileName);
    // A lead at hand is used by this very gesture, so it counts as tried at once, and its gestures
    // are not counted.
    if (lead.isAtHand || ++_gesturesTowards[lead.name] == MOST_GESTURES) {
        _gesturesTowards.erase(lead.name);
        ++_tries[lead.name];
    }

    if (lead.arrow == Direction::NONE) {
        // A tile that cannot be tapped is only noted in the output; the counts above have already
        // taken the attempt in.
        if (!_hand.tapTile(lead.tile))
            _hand.driver().output() << "  no finger reaches " << lead.name << ": " << _hand.whatKeepsFrom(lead.tile)
                                    << '\n';
    } else if (!_hand.tap(as<MapEventSceneUi>(map.ui)->buttons[lead.arrow])) {
        // Lets time pass when the arrow cannot be tapped.
        _hand.wait(0.5);
    }
}

}  // namespace drive
