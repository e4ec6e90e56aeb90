#include "drive/player/Trainer.h"

#include <ranges>

#include "game/model/evolution/Evolution.h"
#include "game/model/evolution/EvolutionHolder.h"
#include "game/model/flag/Progress.h"
#include "game/model/flag/SituationUtil.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/party/BattlerRole.h"
#include "game/model/town/TownHelper.h"
#include "game/scenes/fusion/evolution/EvolutionComponent.h"
#include "game/scenes/home/RuzavuRoomScene.h"
#include "game/scenes/home/input/CrystalBallWindow.h"
#include "game/scenes/home/input/NameCheck.h"
#include "game/scenes/picker/ChoiceMemberScene.h"
#include "game/scenes/world/SpotInfoDisplay.h"
#include "game/service/UserDataService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/ui/frame/GlobalTabView.h"
#include "game/view/party/EditSupporterDisplayView.h"
#include "game/view/party/PartyMemberComponentAtReadyScene.h"
#include "platform/host/UserInput.h"

namespace drive {
namespace {

constexpr std::size_t MOST_MATERIALS = 10;

/// Its battle power once it has been fed up to the level of the strongest, as far as its job allows.
double promise(const Member& member) {
    constexpr int LEVELS_AHEAD = 5;
    if (!SituationUtil::doneExplainStrengthen()) return member.computeBattlePower();
    int horizon = member.level;
    for (const MemberPtr& leader : UserData::current().partyMembers()) horizon = std::max(horizon, leader->level);
    const int levelsToGo = std::min(horizon + LEVELS_AHEAD, member.maxLevel()) - member.level;
    // What it has yet to become counts for a little less.
    return member.computeBattlePower() + 0.8 * member.job->addBattlePowerPerLevel * levelsToGo;
}

bool isHealer(const Member& member) {
    return member.job->role == BattlerRole::HEALER;
}

/// Those who can fight, the most promising first.
MemberList fighters() {
    MemberList all = UserData::current().getAllMembersAsVector({}, true);
    std::erase_if(all, [](const MemberPtr& member) { return member->isMaterialJob() || member->isLocked(); });
    std::ranges::stable_sort(all, std::greater(), [](const MemberPtr& member) { return promise(*member); });
    return all;
}

MemberPtr strongest(const std::function<bool(const Member&)>& isOfKind) {
    const MemberList all = fighters();
    const auto found = std::ranges::find_if(all, [&](const MemberPtr& member) { return isOfKind(*member); });
    return found == all.end() ? nullptr : *found;
}

/// Those whom the gate of monsters lets through, the most promising first, as many as a party holds.
MemberList strongestMonsters() {
    MemberList monsters = fighters();
    std::erase_if(monsters, [](const MemberPtr& member) { return !member->isMonsterJob(); });
    if (std::ssize(monsters) > UserData::MEMBER_PER_PARTY) monsters.resize(UserData::MEMBER_PER_PARTY);
    return monsters;
}

bool canBuildShips(const Member& member) {
    return member.job == JobHolder::FUNA_DAIKU || member.job == JobHolder::RYOSHI || member.job == JobHolder::CHOMIN;
}

/// A member of the party at its level limit, and the first recipe that takes its job.
struct EvolutionPlan {
    MemberPtr base;
    const Evolution* recipe = nullptr;
    EvolutionResult dryRun;
};

/// The cheapest, since gold is what it waits for longest.
std::optional<EvolutionPlan> evolutionPlan() {
    if (!SituationUtil::unlockEvolution() || SituationUtil::nowTutorialEvolution()) return {};
    MemberPtr base;
    const Evolution* cheapest = nullptr;
    for (const MemberPtr& member : UserData::current().partyMembers()) {
        if (!member->isMaxLevel() || member->isLocked() || !member->createdByBall()) continue;
        for (const Evolution* recipe : EvolutionHolder::getAvailableEvolutions()) {
            if (!recipe->hasBaseJob(member->job) || (cheapest && recipe->needMoney >= cheapest->needMoney)) continue;
            base = member;
            cheapest = recipe;
        }
    }
    if (!cheapest) return {};
    return EvolutionPlan{base, cheapest, $userData().testEvolve(cheapest, base)};
}

/// One job for each creature that the plan still lacks.
std::vector<const Job*> missingMaterials(const EvolutionPlan& plan) {
    std::vector<const Job*> missing;
    const Evolution& recipe = *plan.recipe;
    for (std::size_t kind = 0; kind < recipe.materialJobs.size(); ++kind) {
        for (int held = plan.dryRun.hasJobNum.at(kind); held < recipe.materialNums[kind]; ++held)
            missing.push_back(recipe.materialJobs[kind]);
    }
    return missing;
}

/// Who is left when the party is filled, also in the slots that the story has yet to open.
MemberList spares() {
    const UserData& record = UserData::current();
    // The party that first enters stage 51 is taken captive, and another has to fetch it.
    const int parties = Progress::hasCleared(46) && !Progress::hasCleared(51) ? 2 : 1;
    MemberList kept = record.partyMembers();
    for (const MemberPtr& member : fighters()) {
        if (std::ssize(kept) < parties * UserData::MEMBER_PER_PARTY && std::ranges::count(kept, member) == 0)
            kept.push_back(member);
    }
    std::ranges::copy(record.supporterMembers(), std::back_inserter(kept));
    std::ranges::copy(MemberUtil::getWorkingMembers(), std::back_inserter(kept));
    // Two towns ask for these.
    if (!Progress::isOn(FlagId::DONE_GIVE_FUNADAIKU)) kept.push_back(strongest(canBuildShips));
    if (!Progress::isOn(FlagId::CLEAR_SPOT_MONSTIL)) std::ranges::copy(strongestMonsters(), std::back_inserter(kept));
    // The materials of the next evolution.
    if (const auto plan = evolutionPlan()) {
        for (const MemberPtr& member : record.getAllMembersAsVector(kept)) {
            if (std::ranges::count(plan->recipe->materialJobs, member->job) > 0) kept.push_back(member);
        }
    }
    std::erase(kept, nullptr);
    MemberList rest = record.getAllMembersAsVector(kept);
    std::erase_if(rest, [](const MemberPtr& member) { return member->isLockedMember(); });
    std::ranges::stable_sort(rest, std::greater(), &Member::sumExp);
    return rest;
}

/// As many as the purse allows.
MemberList materialsFor(const MemberPtr& base) {
    MemberList materials;
    for (const MemberPtr& spare : spares()) {
        if (spare->isLocked() || spare->isMaterialJob()) continue;
        materials.push_back(spare);
        if ($userData().testStrengthen(base, materials).isErrorExcludesOverSkillAndAbility()) materials.pop_back();
        if (materials.size() == MOST_MATERIALS) break;
    }
    return materials;
}

std::optional<int> bestBallHeld() {
    for (int ballId = CrystalBall::totalNum - 1; ballId >= 0; --ballId) {
        if (UserData::current().getItemNum(CrystalBall::getItemId(ballId)) > 0) return ballId;
    }
    return {};
}

bool canMakeCreature() {
    return bestBallHeld() && UserData::current().memberNum() < UserData::current().memberLimit;
}

}  // namespace

void Trainer::openTab(MainScene tab) {
    for (_reflexes.settle(); mainSceneOf(Sight::scene()) != tab; _reflexes.settle()) {
        if (Sight::isOnFieldMap()) throw Interrupted();
        const auto* tabs = Sight::find<GlobalTabView>();
        if (!tabs || !_hand.tap(tabs->tabOf(tab))) _hand.back();
        _hand.wait(1);
    }
    // A lesson may begin a moment after the scene.
    _hand.wait(1);
    _reflexes.settle();
    if (mainSceneOf(Sight::scene()) != tab) throw Interrupted();
}

void Trainer::takeLessons() {
    const auto* tabs = Sight::find<GlobalTabView>();
    if (tabs && tabs->fingerAtHitogata->visible()) openTab(MainScene::FUSION);
}

void Trainer::makeCreatures() {
    if (!canMakeCreature()) return;
    openTab(MainScene::HOME_ROOM);
    while (canMakeCreature()) {
        std::optional<std::pair<int, std::string>> material;
        const Job* wanted = nullptr;
        if (const auto plan = evolutionPlan()) {
            for (const Job* job : missingMaterials(*plan)) {
                if ((material = nameGiving(job)) && (wanted = job)) break;
            }
        }
        _hand.tap(Sight::scene<RuzavuRoomScene>()->view->btnPlease);
        _hand.wait(0.5);
        _reflexes.answerUntil([] { return UserInput::keyboardTarget() || Reflexes::isFree(); });
        // A name makes one creature only.
        if (material) _namesFound.erase({wanted, material->first});
        if (material && chooseBall(material->first)) {
            Driver& driver = _hand.driver();
            if (material->second.empty()) {
                driver.output() << fmt::format("  tries a {} for a {}\n",
                                               CrystalBall::getItemInfo(material->first)->name, wanted->displayName);
            } else {
                driver.output() << fmt::format("  names {} for a {}\n", material->second, wanted->displayName);
                _reflexes.nameToType = material->second;
            }
        } else if (const auto ballId = bestBallHeld()) {
            chooseBall(*ballId);
        }
        _reflexes.settle();
        _reflexes.nameToType.reset();
    }
}

std::optional<std::pair<int, std::string>> Trainer::nameGiving(const Job* job) {
    if (_reflexes.namesBlind()) {
        // The picture book shows which ball each job is born of, but nothing tells what a name gives.
        // A fairy comes of a water ball once in some 270 tries, and of every clear of the fairy forest.
        const bool isBorn = job->ballRank >= 0 && job->ballRank < CrystalBall::totalNum && job != JobHolder::FAIRY;
        if (!isBorn || UserData::current().getItemNum(CrystalBall::getItemId(job->ballRank)) <= 0) return {};
        return std::pair(job->ballRank, std::string());
    }
    for (int ballId = CrystalBall::totalNum - 1; ballId >= 0; --ballId) {
        if (UserData::current().getItemNum(CrystalBall::getItemId(ballId)) <= 0) continue;
        if (const std::string& name = nameFrom(job, ballId); !name.empty()) return std::pair(ballId, name);
    }
    return {};
}

const std::string& Trainer::nameFrom(const Job* job, int ballId) {
    constexpr int NAMES_TRIED = 3000;
    const auto [found, isNew] = _namesFound.try_emplace({job, ballId});
    for (int tries = 0; isNew && tries < NAMES_TRIED; ++tries) {
        std::string name = Reflexes::inventName(_hand.driver().random());
        if (DiagnoseService::current().preComputeJob(ballId, name) != job) continue;
        if (NameCheck::refuseCreature(name, ballId)) continue;
        found->second = std::move(name);
        break;
    }
    return found->second;
}

bool Trainer::wantsFairy() {
    const auto plan = evolutionPlan();
    if (!plan || plan->dryRun.isShortOfMoney()) return false;
    const std::vector<const Job*> missing = missingMaterials(*plan);
    const Job* fairy = JobHolder::FAIRY;
    return std::ranges::count(missing, fairy) > 0 && !nameGiving(fairy);
}

std::optional<int> Trainer::wantedBall() {
    const auto plan = evolutionPlan();
    if (!plan || plan->dryRun.isShortOfMoney()) return {};
    for (const Job* job : missingMaterials(*plan)) {
        // Some jobs come of no ball at all, only of names and events.
        const bool isBorn = job->ballRank >= 0 && job->ballRank < CrystalBall::totalNum;
        if (job != JobHolder::FAIRY && isBorn && !nameGiving(job)) return job->ballRank;
    }
    return {};
}

bool Trainer::evolveParty() {
    const auto isReady = [](const std::optional<EvolutionPlan>& plan) {
        return plan && plan->dryRun.hasEnoughMaterals && !plan->dryRun.isShortOfMoney();
    };
    if (!isReady(evolutionPlan())) return false;
    openTab(MainScene::FUSION);
    // The tab may open on the first evolution's lesson, which evolves a creature with materials of its own.
    const auto plan = evolutionPlan();
    if (!isReady(plan)) return false;
    _hand.driver().phone().tap("進化転職合体");
    awaitScene("EvolutionListScene");
    const auto entries = Sight::all<EvolutionComponent>(Sight::scene());
    const auto entry = std::ranges::find_if(entries, [&](const EvolutionComponent* candidate) {
        return candidate->result.base == plan->base && candidate->result.evolution == plan->recipe;
    });
    if (entry == entries.end() || !_hand.tap((*entry)->DoEvolutionButton_))
        throw Error("the evolution of " + plan->base->job->displayName + " is not offered");
    Driver& driver = _hand.driver();
    const auto isConfirming = [&] { return Sight::scene() && driver.sceneName() == "ConfirmEvolutionScene"; };
    _reflexes.answerUntil([&] { return isConfirming() || Reflexes::isFree(); });
    if (isConfirming()) _hand.push("OK");
    _hand.wait(1);
    _reflexes.settle();
    if (MemberUtil::isPartyMember(*plan->base)) throw Error("the evolution has not taken place");
    driver.output() << fmt::format("  {} has become {}\n", plan->base->job->displayName,
                                   plan->recipe->job->displayName);
    return true;
}

bool Trainer::chooseBall(int ballId) {
    constexpr int MOST_TRIES = 3;
    _hand.wait(0.5);
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        auto* current = Sight::find<CurrentCrystalButton>();
        if (!current) return false;
        if (current->selectedBallId == ballId) return true;
        if (!_hand.tap(current)) return false;
        // The window drops in.
        _hand.wait(1);
        for (const Sight::Control& control : Sight::controls()) {
            const auto* ball = as<CrystalBallButton>(control.object);
            if (!ball || ball->ballId != ballId) continue;
            _hand.tap(control.point);
            break;
        }
        _hand.wait(1);
    }
    return false;
}

bool Trainer::canKeepUp(const MemberPtr& member) {
    constexpr int LAST_AIM_LEVEL = 90;
    if (member->maxLevel() >= LAST_AIM_LEVEL) return true;
    for (const Evolution* recipe : EvolutionHolder::getAvailableEvolutions()) {
        if (!recipe->hasBaseJob(member->job)) continue;
        // Before its limit there is time to find the rest.
        if (!member->isMaxLevel()) return true;
        const EvolutionResult dryRun = $userData().testEvolve(recipe, member);
        bool canGather = true;
        for (std::size_t kind = 0; kind < recipe->materialJobs.size() && canGather; ++kind) {
            const Job* job = recipe->materialJobs[kind];
            const bool canBuy =
                traders.contains(job->ballRank) && (_reflexes.namesBlind() || !nameFrom(job, job->ballRank).empty());
            canGather = dryRun.hasJobNum.at(kind) >= recipe->materialNums[kind] || job == JobHolder::FAIRY ||
                        nameGiving(job).has_value() || canBuy;
        }
        if (canGather) return true;
    }
    return false;
}

void Trainer::arrangeParty() {
    /// A newcomer has to be this much stronger to take a trained member's place.
    constexpr double WORTH_A_CHANGE = 1.1;
    const UserData& record = UserData::current();
    if (SituationUtil::needYurubeHelp()) {
        putInSlot(0, nullptr);
        throw Interrupted();
    }
    // The materials of the next evolution are kept for it, or the recipe loses them to the party and another takes
    // its place: a 僧侶 born for a 占い師's evolution would take her slot, and then want 占い師 of her own.
    const auto plan = evolutionPlan();
    for (const MemberPtr& candidate : fighters()) {
        const MemberList party = record.partyMembersIncludeNull();
        if (std::ranges::count(party, candidate) + std::ranges::count(record.supporterMembers(), candidate) > 0)
            continue;
        if (plan && std::ranges::count(plan->recipe->materialJobs, candidate->job) > 0) continue;
        const auto worthIn = [&](const MemberPtr& member, int slot) {
            constexpr int HEALERS_SLOT = 2;
            // Without a healer the party cannot last through a castle. Until it has the healer's slot, nobody is out
            // of place: a 僧侶 who comes down first would count half against a 村人 of two levels more, who wins 1-3
            // alone a third as often.
            if (!member) return 0.0;
            const bool fits = record.partyMemberLimit() <= HEALERS_SLOT || isHealer(*member) == (slot == HEALERS_SLOT);
            const double misfit = slot == HEALERS_SLOT ? 0.25 : 0.5;
            return promise(*member) * (fits ? 1 : misfit);
        };
        // A healer that stops short of the last area with nothing to evolve into falls to two blows of a late boss:
        // against one who can still grow, it counts half, so that the other is raised there and evolved. One of the
        // same job would stop at the same limit, wanting the same recipe.
        const auto stallsBeside = [&](const MemberPtr& member, const MemberPtr& other) {
            const bool isOutgrown = member && other && isHealer(*member) && isHealer(*other) &&
                                    member->job != other->job && !canKeepUp(member) && canKeepUp(other);
            return isOutgrown ? 0.5 : 1;
        };
        const auto gainIn = [&](int slot) {
            return stallsBeside(candidate, party[slot]) * worthIn(candidate, slot) -
                   WORTH_A_CHANGE * stallsBeside(party[slot], candidate) * worthIn(party[slot], slot);
        };
        const int slot = std::ranges::max(std::views::iota(0, record.partyMemberLimit()), {}, gainIn);
        if (gainIn(slot) > 0) putInSlot(slot, candidate);
    }
}

void Trainer::arrangeSupporters() {
    /// A newcomer has to be this much stronger to take a supporter's place.
    constexpr double WORTH_A_CHANGE = 1.5;
    const auto* panel = Sight::find<SpotInfoDisplay>();
    if (!panel || !Progress::isOn(FlagId::UNLOCK_SUPPORTER) || !panel->view->EditSupporterButton_ ||
        !Sight::openPoint(*panel->view->EditSupporterButton_))
        return;
    const UserData& record = UserData::current();
    const auto plan = evolutionPlan();
    MemberList candidates = fighters();
    std::erase_if(candidates, [&](const MemberPtr& member) {
        return MemberUtil::isPartyMember(*member) || std::ranges::count(record.supporterMembers(), member) > 0 ||
               (plan && std::ranges::count(plan->recipe->materialJobs, member->job) > 0);
    });
    std::ranges::reverse(candidates);
    bool isOpen = false;
    for (int slot = 0; slot < UserData::SUPPORTER_PER_PARTY && !candidates.empty(); ++slot) {
        const MemberPtr held = record.getSupporter(slot);
        if (held && promise(*candidates.back()) <= WORTH_A_CHANGE * promise(*held)) continue;
        if (!isOpen && !(isOpen = _hand.tap(panel->view->EditSupporterButton_))) return;
        _hand.wait(1);
        const auto* editor = Sight::find<EditSupporterDisplayView>();
        if (!editor || !_hand.tap(editor->slots.at(slot).card->btnEditMember)) break;
        _hand.wait(1);
        const bool isPicked = Sight::scene<ChoiceMemberScene>() && _reflexes.pick(candidates.back());
        _hand.wait(0.5);
        if (isPicked && Sight::scene<ChoiceMemberScene>()) _hand.push("入れ替える");
        _hand.wait(1);
        candidates.pop_back();
    }
    if (const auto* editor = Sight::find<EditSupporterDisplayView>()) _hand.tap(editor->ReturnButton2_);
    _hand.wait(1);
}

void Trainer::releaseSupporters(const MemberList& members) {
    const auto* panel = Sight::find<SpotInfoDisplay>();
    const UserData& record = UserData::current();
    const auto isReleased = [&](const MemberPtr& member) { return member && std::ranges::count(members, member) > 0; };
    if (!panel || std::ranges::none_of(record.supporterMembers(), isReleased) || !panel->view->EditSupporterButton_ ||
        !_hand.tap(panel->view->EditSupporterButton_))
        return;
    _hand.wait(1);
    for (int slot = 0; slot < UserData::SUPPORTER_PER_PARTY; ++slot) {
        const auto* editor = Sight::find<EditSupporterDisplayView>();
        if (!editor) break;
        if (!isReleased(record.getSupporter(slot)) || !_hand.tap(editor->slots.at(slot).card->btnEditMember)) continue;
        _hand.wait(1);
        if (Sight::scene<ChoiceMemberScene>()) _hand.tap(Sight::find<RemoveFromPartyButton>());
        _hand.wait(1);
    }
    if (const auto* editor = Sight::find<EditSupporterDisplayView>()) _hand.tap(editor->ReturnButton2_);
    _hand.wait(1);
}

void Trainer::trimPartyTo(int size) {
    for (int slot = UserData::MEMBER_PER_PARTY - 1; slot >= 0; --slot) {
        if (std::ssize(UserData::current().partyMembers()) > size) putInSlot(slot, nullptr);
    }
}

void Trainer::keepOnlyMonsters() {
    const MemberList monsters = strongestMonsters();
    if (monsters.empty()) return;
    const UserData& record = UserData::current();
    // The strongest who are left over help as supporters, and a supporter cannot be chosen for the party.
    releaseSupporters(monsters);
    // Those not yet in the party take the places of humans, the first slot first, for it may not be left empty.
    auto comer = monsters.begin();
    for (int slot = 0; slot < record.partyMemberLimit(); ++slot) {
        const MemberPtr held = record.partyMembersIncludeNull().at(slot);
        if (held && std::ranges::count(monsters, held) > 0) continue;
        while (comer != monsters.end() && MemberUtil::isPartyMember(**comer)) ++comer;
        putInSlot(slot, comer != monsters.end() ? *comer++ : nullptr);
    }
}

void Trainer::putInSlot(int slot, const MemberPtr& member) {
    const auto* panel = Sight::find<SpotInfoDisplay>();
    if (!panel) return;
    _hand.tap(panel->view->memberComponent.at(slot)->btnEditMember);
    _hand.wait(1);
    const bool isPicked = Sight::scene<ChoiceMemberScene>() &&
                          (member ? _reflexes.pick(member) : _hand.tap(Sight::find<RemoveFromPartyButton>()));
    _hand.wait(0.5);
    if (isPicked && Sight::scene<ChoiceMemberScene>()) _hand.push("入れ替える");
    _reflexes.settle();
}

void Trainer::strengthenParty() {
    if (!SituationUtil::unlockStrengthen()) return;
    // Gold is saved for an evolution that is due.
    if (const auto plan = evolutionPlan(); plan && plan->dryRun.isShortOfMoney()) return;
    while (!SituationUtil::nowTutorialEvolution()) {
        MemberList party = UserData::current().partyMembers();
        std::erase_if(party, [](const MemberPtr& member) { return member->isMaxLevel(); });
        if (party.empty()) return;
        const MemberPtr base = std::ranges::min(party, {}, &Member::level);
        if (materialsFor(base).empty()) return;

        openTab(MainScene::FUSION);
        if (SituationUtil::nowTutorialEvolution()) return;
        _hand.driver().phone().tap("強化合体");
        awaitScene("ChoiceMemberScene");
        _reflexes.pick(base);
        fuse(materialsFor(base), "合成する");
    }
}

void Trainer::sellSpares() {
    constexpr int ROOM_WANTED = 12;
    constexpr int MOST_AT_ONCE = 20;
    const UserData& record = UserData::current();
    if (!SituationUtil::unlockSell() || record.memberNum() + ROOM_WANTED <= record.memberLimit) return;
    openTab(MainScene::FUSION);
    const MemberList unwanted = spares();
    if (unwanted.empty() || SituationUtil::nowTutorialEvolution()) return;
    _hand.driver().phone().tap("ヒトガタを売却する");
    awaitScene("ChoiceSellMemberScene");
    for (const MemberPtr& member : unwanted | std::views::reverse | std::views::take(MOST_AT_ONCE))
        _reflexes.pick(member);
    _hand.push("売却する");
    _hand.wait(1);
    _hand.push("売却する");
    _reflexes.settle();
}

bool Trainer::sendToTown() {
    const MemberList materials = materialsFor(TownHelper::townMember());
    if (materials.empty()) return false;
    openTab(MainScene::FUSION);
    _hand.driver().phone().tap("ケーウの町にヒトガタを送る");
    fuse(materials, "町にヒトガタを送る");
    return true;
}

void Trainer::fuse(const MemberList& materials, std::string_view startLabel) {
    awaitScene("StrengthenMaterialChoiceScene");
    _hand.driver().phone().tap("キャラを追加");
    awaitScene("ChoiceStrengthenMaterialsMemberScene");
    for (const MemberPtr& material : materials) _reflexes.pick(material);
    _hand.push("OK");
    awaitScene("StrengthenMaterialChoiceScene");
    _hand.driver().phone().tap(startLabel);
    _hand.wait(1);
    _reflexes.settle();
    if (UserData::current().getMember(materials.front()->memberId)) throw Error("the fusion has not taken place");
}

void Trainer::awaitScene(std::string_view className) {
    Driver& driver = _hand.driver();
    driver.until([&] { return Sight::scene() && driver.sceneName() == className; }, className, 5);
    _hand.wait(0.2);
}

}  // namespace drive
