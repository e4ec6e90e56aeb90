/*
 * Helps one party member for each call, working the footer of a field map as a player would.
 * giveFirstAid finds the member with the smallest share of HP and a caster who can heal it, and
 * turns to giveMedicine when magic is not needed, not allowed or not to be had. Menus are worked
 * through the Hand and its phone, and the member's values before and after are compared. A use
 * that changes nothing throws an Error, so true means that something has helped.
 */
#include "drive/player/FirstAid.h"

#include "game/model/behavior/SkillMagic.h"
#include "game/model/flag/Progress.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/scenes/battle/ui/MemberStatusButtons.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/map/hud/MapEventSceneUi.h"
#include "game/service/item/UseHealMagicHelper.h"

namespace drive {
namespace {

// A share of full HP. Magic is used below it; medicine waits for the lower limits in giveMedicine.
constexpr double HEAL_BELOW = 0.65;

double health(const MemberPtr& member) {
    // The dead count as full, so they are not picked as the weakest while someone wounded lives.
    // The cast keeps the fraction: 30 of 120 HP is 0.25, not 0.
    return member->isDead() ? 1 : static_cast<double>(member->hp) / member->parameter().maxHp;
}

/// Among the healing cards of the first page.
const SkillMagic* findCure(const Member& caster, const MemberPtr& patient) {
    constexpr std::size_t CARDS_IN_VIEW = 3;
    const auto skills = caster.getSkillsByBehaviorType(BehaviorType::HEAL);
    for (std::size_t index = 0; index < std::min(skills.size(), CARDS_IN_VIEW); ++index) {
        const auto* magic = dynamic_cast<const SkillMagic*>(skills[index]);
        // A skill that is no SkillMagic is passed over but still takes up one of the three places,
        // as its card does.
        if (magic && UseHealMagicHelper::testUse(caster, MemberList{patient}, *magic).isOk()) return magic;
    }
    return nullptr;
}

void chooseTarget(Hand& hand, int patientIndex) {
    // The push is part of the condition and taps the button if it is there. Only when the target
    // buttons are shown without it is a member's window chosen below.
    if (const auto* targets = Sight::find<MemberStatusButtons>(); targets && !hand.push("使用する")) {
        std::vector<Sight::Control> windows = Sight::controls();
        std::erase_if(windows, [&](const Sight::Control& control) { return !control.object->isWithin(targets); });
        // The windows are counted from the end: of four, party member 0 has the one at position 3.
        // An index outside the list makes at() throw.
        hand.tap(windows.at(windows.size() - 1 - patientIndex).point);
    }
    // The use gets its time before the two steps back.
    hand.wait(2);
    hand.back();
    hand.back();
}

// Goes through the menu in its order: magic, caster, spell, target. Both indices are positions in
// the party.
void cast(Hand& hand, const MapFooter& footer, int casterIndex, const SkillMagic& magic, int patientIndex) {
    HeadlessPhone& phone = hand.driver().phone();
    phone.tap("魔法");
    hand.tap(footer.memberButtonContainer->getChildAt(casterIndex));
    hand.wait(0.3);
    phone.tap(magic.name);
    hand.wait(0.3);
    chooseTarget(hand, patientIndex);
}

double mana(const MemberPtr& member) {
    const int most = member->parameter().maxSp;
    // A member without any SP counts as full, which also keeps the division from having zero below
    // it.
    return member->isDead() || most == 0 ? 1 : static_cast<double>(member->sp) / most;
}

/// The four cards of the footer hold these, from the left.
enum Medicine { HERB = 1, ELIXIR, MAGIC_WATER, MAGIC_WINE };

/// For those whom no magic helps: a herb or an elixir for the weakest, magic water or wine for a healer out of MP.
bool giveMedicine(Hand& hand, const MapFooter& footer, const MemberList& party) {
    constexpr double HERB_BELOW = 0.4;
    constexpr double ELIXIR_BELOW = 0.2;
    constexpr double WATER_BELOW = 0.25;
    const UserData& record = UserData::current();
    // Gives false without touching the screen if the record holds none, so the caller can try
    // another medicine.
    const auto use = [&](Medicine medicine, const MemberPtr& patient) {
        if (record.getItemNum(medicine) <= 0) return false;
        // Copies are needed, since the patient is the live member whose values the medicine
        // changes.
        const int hpBefore = patient->hp;
        const int spBefore = patient->sp;
        hand.driver().phone().tap("道具");
        // The medicines are numbered from 1 and the cards from 0, so the ELIXIR, 2, is on card 1.
        hand.tap(footer.itemButtons.at(medicine - 1));
        hand.wait(0.5);
        chooseTarget(hand, static_cast<int>(std::ranges::find(party, patient) - party.begin()));
        if (patient->hp == hpBefore && patient->sp == spBefore) throw Error("the medicine has done nothing");
        return true;
    };
    const auto weakest = std::ranges::min_element(party, {}, health);
    // Without an elixir, a share below 0.2 falls through to the herb, whose limit of 0.4 covers it
    // too. A share of 0.3 gets only the herb.
    if (health(*weakest) < ELIXIR_BELOW && use(ELIXIR, *weakest)) return true;
    if (health(*weakest) < HERB_BELOW && use(HERB, *weakest)) return true;
    for (const MemberPtr& healer : party) {
        if (healer->getSkillsByBehaviorType(BehaviorType::HEAL).empty() || mana(healer) >= WATER_BELOW) continue;
        // Water is tried first, and wine only if there is no water.
        if (use(MAGIC_WATER, healer) || use(MAGIC_WINE, healer)) return true;
    }
    return false;
}

}  // namespace

bool giveFirstAid(Hand& hand) {
    const game::Stage* stage = Progress::stageInPlay();
    const MemberList party = UserData::current().partyMembers();
    const MapFooter& footer = *as<MapEventSceneUi>(Sight::scene<MapEventScene>()->ui)->MapFooter_;
    // The empty party must be ruled out before the search for the weakest, whose result is
    // dereferenced. The last test makes sure that the footer's item button can be reached.
    if (!stage || stage->restrictHeal || party.empty() || !Sight::openPoint(*footer.MapFooterItemButton_)) return false;
    const auto patient = std::ranges::min_element(party, {}, health);
    // Medicine is still considered when everyone is healthy, because a healer may be short of SP.
    if (health(*patient) >= HEAL_BELOW || stage->restrictMagic) return giveMedicine(hand, footer, party);

    for (int caster = 0; caster < std::ssize(party); ++caster) {
        // The first living member in party order who has a cure casts it, and that may be the
        // patient.
        const SkillMagic* cure = party[caster]->isAlive() ? findCure(*party[caster], *patient) : nullptr;
        if (!cure) continue;
        const int hpBefore = (*patient)->hp;
        cast(hand, footer, caster, *cure, static_cast<int>(patient - party.begin()));
        if ((*patient)->hp == hpBefore) throw Error(cure->name + " has healed nothing");
        return true;
    }
    return giveMedicine(hand, footer, party);
}

}  // namespace drive
