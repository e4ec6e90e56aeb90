#include "drive/player/Trainer.h"

#include "game/model/flag/SituationUtil.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/job/Job.h"
#include "game/model/member/Member.h"
#include "game/model/town/TownHelper.h"
#include "game/scenes/home/RuzavuRoomScene.h"
#include "game/scenes/home/input/CrystalBallWindow.h"
#include "game/scenes/picker/ChoiceMemberScene.h"
#include "game/scenes/world/SpotInfoDisplay.h"
#include "game/service/UserDataService.h"
#include "game/ui/frame/GlobalTabView.h"
#include "platform/host/UserInput.h"

namespace drive {
namespace {

constexpr std::size_t MOST_MATERIALS = 10;

/// Those who can fight, the strongest first.
MemberList fighters() {
    MemberList all = UserData::current().getAllMembersAsVector({}, true);
    std::erase_if(all, [](const MemberPtr& member) { return member->isMaterialJob() || member->isLocked(); });
    std::ranges::stable_sort(all, std::greater(), [](const MemberPtr& member) { return member->computeBattlePower(); });
    return all;
}

/// Who is left when the party is filled, also in the slots that the story has yet to open.
MemberList spares() {
    const UserData& record = UserData::current();
    MemberList kept = record.partyMembers();
    for (const MemberPtr& member : fighters()) {
        if (std::ssize(kept) < UserData::MEMBER_PER_PARTY && std::ranges::count(kept, member) == 0)
            kept.push_back(member);
    }
    std::ranges::copy(record.supporterMembers(), std::back_inserter(kept));
    MemberList rest = record.getAllMembersAsVector(kept, true);
    std::erase_if(rest, [](const MemberPtr& member) { return member->isLocked() || member->isMaterialJob(); });
    return rest;
}

/// As many as the purse allows.
MemberList materialsFor(const MemberPtr& base) {
    MemberList materials;
    for (const MemberPtr& spare : spares()) {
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
        _hand.tap(Sight::scene<RuzavuRoomScene>()->view->btnPlease);
        _hand.wait(0.5);
        _reflexes.answerUntil([] { return UserInput::keyboardTarget() || Reflexes::isFree(); });
        if (const auto ballId = bestBallHeld()) chooseBall(*ballId);
        _reflexes.settle();
    }
}

void Trainer::chooseBall(int ballId) {
    _hand.wait(0.5);
    auto* current = Sight::find<CurrentCrystalButton>();
    if (!current || current->selectedBallId == ballId || !_hand.tap(current)) return;
    _hand.wait(0.5);
    for (const Sight::Control& control : Sight::controls()) {
        const auto* ball = as<CrystalBallButton>(control.object);
        if (!ball || ball->ballId != ballId) continue;
        _hand.tap(control.point);
        return _hand.wait(0.5);
    }
}

void Trainer::arrangeParty() {
    /// A newcomer has to be this much stronger to take a trained member's place.
    constexpr double WORTH_A_CHANGE = 1.1;
    const UserData& record = UserData::current();
    for (const MemberPtr& candidate : fighters()) {
        const MemberList party = record.partyMembersIncludeNull();
        if (std::ranges::count(party, candidate) + std::ranges::count(record.supporterMembers(), candidate) > 0)
            continue;
        const auto power = [](const MemberPtr& member) { return member ? member->computeBattlePower() : 0; };
        const auto weakest =
            std::ranges::min_element(party.begin(), party.begin() + record.partyMemberLimit(), {}, power);
        const auto* panel = Sight::find<SpotInfoDisplay>();
        if (!panel || power(candidate) <= WORTH_A_CHANGE * power(*weakest)) return;

        _hand.tap(panel->view->memberComponent.at(weakest - party.begin())->btnEditMember);
        _hand.wait(1);
        if (Sight::scene<ChoiceMemberScene>() && _reflexes.pick(candidate)) {
            _hand.wait(0.5);
            if (*weakest) _hand.push("入れ替える");
        }
        _reflexes.settle();
    }
}

void Trainer::trimPartyTo(int size) {
    for (int slot = UserData::MEMBER_PER_PARTY - 1; std::ssize(UserData::current().partyMembers()) > size; --slot) {
        _hand.tap(Sight::find<SpotInfoDisplay>()->view->memberComponent.at(slot)->btnEditMember);
        _hand.driver().phone().tap("はずす");
        _hand.wait(1);
        _reflexes.settle();
    }
}

void Trainer::strengthenParty() {
    if (!SituationUtil::unlockStrengthen()) return;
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
