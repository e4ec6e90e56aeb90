/*
 * Plays the guide's talks around the first strengthen fusion and the first evolution. Each lesson
 * comes in two tasks: the first talks over the menu, gives the materials and sets the state that
 * the menu's pointer reads, and the second explains the result and clears its tutorial state.
 * Tasks over the menu pair appearOverMenu with leaveMenu, which block and release the tab bar and
 * the header. Gifts go into the user record before their windows are shown.
 */
#include "game/scenes/fusion/FusionTutorials.h"

#include "game/model/evolution/Evolution.h"
#include "game/model/flag/FlagId.h"
#include "game/model/flag/TutorialStatus.h"
#include "game/model/job/JobHelper.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/record/UserData.h"
#include "game/scenes/fusion/HintImageGameLoop.h"
#include "game/service/MasterService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/task/ShowDisplayObjectTask.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/Ui.h"
#include "game/ui/notice/NoticeManager.h"
#include "game/view/member/SimpleMemberWindow.h"

namespace game {
namespace {

// The index is shared with giftSkillsFor: the gift at position i learns the skills of list i.
constexpr std::array<const char*, 3> GIFT_NAMES{"ルポルト", "ケスラム", "ミナボン"};

/// For each of the gifts, the ids of the skills that it can pass on to a base of that job.
std::array<std::vector<int>, 3> giftSkillsFor(const Job* job) {
    // For SOURYO, for example, the first and third gifts get HEAL, and the second gets HEAL and
    // WIND. A job not named here yields three empty lists, so the gifts are still created but
    // without skills.
    enum : int { HEAL = 10000, FIRE = 10011, ICE = 10016, WIND = 10025, SLEEP = 10032, FULL_ATTACK = 11005 };
    if (job == JobHolder::SENSHI) return {{{FULL_ATTACK}, {}, {}}};
    if (job == JobHolder::SOURYO) return {{{HEAL}, {HEAL, WIND}, {HEAL}}};
    if (job == JobHolder::MAHOTSUKAI) return {{{FIRE}, {FIRE}, {FIRE, ICE}}};
    if (job == JobHolder::ARCHER) return {{{WIND}, {WIND, SLEEP}, {WIND}}};
    return {};
}

void setBarsTouchable(bool touchable) {
    GlobalTab::instance()->setTouchable(touchable);
    GlobalHeader::instance()->setTouchable(touchable);
}

}  // namespace

Future<> FusionTutorialTask::appearOverMenu() {
    // A bar makes itself touchable when the change of tabs or its own slide ends, so once is not enough.
    const Future<> appearance = ruzavuUi->appear();
    // Runs alongside the appearance. Each pass blocks both bars again and then yields, so a bar
    // that has released itself in between is blocked on the next pass.
    while (!appearance.isCompleted()) {
        setBarsTouchable(false);
        co_await Futures::later();
    }
    try {
        // The appearance is already complete here, so this await serves to bring out its error, if
        // it had one.
        co_await appearance;
    } catch (const Error&) {
        // After a failure the calling task does not get as far as leaveMenu, so the bars are
        // released here.
        setBarsTouchable(true);
        throw;
    }
}

// The counterpart of appearOverMenu. The bars stay blocked until the guide has gone.
Future<> FusionTutorialTask::leaveMenu() {
    co_await ruzavuUi->disappear();
    setBarsTouchable(true);
}

Future<> TutorialStrengthenTask1::run() {
    co_await appearOverMenu();
    co_await ruzavuUi->talk({
        "今日は「強化合体」をやってみようか。\n\nヒトガタの経験値をべつのヒトガタに\n分けあたえて、強くするんだ。\n自分"
        "で汗をかかなくていいのが最高だね。",
        "素材になるヒトガタがいるんだけど、\n今回はボクがプレゼントしてあげるよ。\n\n昼寝のあいまに作ったんだ。フフフ…",
    });
    ruzavuUi->hideFukidashi();
    // The call runs once, before the first window, so all gifts are in the record by then. The
    // windows follow one another because each is awaited.
    for (const MemberPtr& gift : addMaterialMember()) co_await VelquinUi::showGetMemberWindow(gift);
    co_await ruzavuUi->showFukidashiText("さあ、この3人を素材にして、\n強化合体をしてごらん。");
    co_await leaveMenu();
    // Set last: the menu's pointer watches this value and should lead the player on only after the
    // talk.
    TutorialStatus::current().strengthen = true;
}

MemberList TutorialStrengthenTask1::addMaterialMember() {
    UserData& record = UserData::current();
    const MemberList party = record.partyMembers();
    // The first party member stands for the creature to be strengthened, or the first of the
    // roster if the party is empty. The roster must not be empty as well.
    const MemberPtr base = party.empty() ? record.getAllMembersAsVector().at(0) : party.front();
    // The gifts get the job of the base, because fusing creatures of the same job is what passes
    // skills on, as the second talk explains.
    const auto skills = giftSkillsFor(base->job);

    MemberList gifts;
    for (std::size_t i = 0; i < GIFT_NAMES.size(); ++i) {
        // One level below the base but at least 1: a base at level 8 gives gifts at level 7, and a
        // base at level 1 gives gifts at level 1.
        const MemberPtr gift = DiagnoseService::current().debugCreate(GIFT_NAMES[i], base->job,
                                                                      std::max(base->level - 1, 1), /*noSkills=*/true);
        for (const int skillId : skills[i]) gift->learnSkill($master().getSkillById(skillId));
        // In the party it could not be chosen as a material.
        record.addMember(gift, /*skipJobZukan=*/true, /*skipParty=*/true);
        gifts.push_back(gift);
    }
    // The menu tests this flag before it starts the task, which keeps the gifts from being given a
    // second time.
    record.gflags.set(FlagId::DONE_FIRST_TALK_STRENGTHEN);
    return gifts;
}

Future<> TutorialStrengthenTask2::run() {
    co_await ruzavuUi->appear(/*hidesHeader=*/false);
    co_await ruzavuUi->talk({
        "これで合体完了だよ。\n\nいらないヒトガタはこんな感じで、\n"
        "強化合体の素材として使うのが\nいいと思うよ。\nフフフ…",
        "ちなみに、同じ職業同士を合体させると、\n経験値が通常の1.5倍もらえたり、\n素材ヒトガタの魔法・技・特殊能力を\n"
        "強化するヒトガタにおぼえさせることが\nできるんだよ。フフフ…",
    });
    ruzavuUi->hideFukidashi();
    // The guide's figure fades out to make room for the picture. The guide itself is dismissed
    // after the picture is closed.
    co_await ModalFrame::fadeTo(ruzavuUi->ruzavu, 0, 0.3, Easing::EASE_OUT);

    const auto picture = ShowDisplayObjectTask::of<HintImageGameLoop>(nullptr);
    picture->darkAlpha = 0;
    picture->isOkButton = true;
    co_await picture->start();
    co_await ruzavuUi->disappear();
    // Ends the condition under which the menu points at the strengthen entry.
    TutorialStatus::current().strengthen = false;
}

Future<> TutorialEvolutionTask1::run() {
    const MemberList candidates = MemberUtil::getMaxLevelAndEvolutionableHitogata();
    // No flag has been set yet, so the menu can try the lesson again when a creature qualifies.
    if (candidates.empty()) co_return;

    co_await appearOverMenu();
    co_await ruzavuUi->showFukidashiText("おや。レベルが上限まで上がった\nヒトガタがいるみたいだね。");
    const auto memberWin = $(make<SimpleMemberWindow>(candidates.front())).pos(10, 55).addTo(scene);
    co_await ruzavuUi->showFukidashiText("この子は、もうこれ以上育たないよ。\nいまのジョブのままならね。");
    memberWin->removeFromParent();
    co_await ruzavuUi->talk({
        "そこで「進化転職合体」の出番さ。\nもっと大きな力を秘めたジョブに、\n生まれ変わることができるんだ。",
        "進化転職には、決まったジョブの\nヒトガタが素材として必要なんだ。\n\n今回はボクからのプレゼント。\n次からは自分"
        "で集めてね。フフフ…",
    });
    // The materials are meant for the creature just shown, the first candidate, and not for the
    // others.
    co_await addMaterials(candidates.front());
    co_await ruzavuUi->showFukidashiText("これで素材はそろったよ。\nさっそく進化転職させてごらん。");
    co_await leaveMenu();
    NoticeManager::startNotice();
}

Future<> TutorialEvolutionTask1::addMaterials(MemberPtr evolutionMember) {
    ruzavuUi->hideFukidashi();
    // No co_await stands between this flag and the last addMember, so the flag and the materials
    // enter the record in one uninterrupted stretch.
    UserData::current().gflags.set(FlagId::START_TUTORIAL_EVOLUTION);
    // The recipe is dereferenced directly, so the creature passed in must have an evolution.
    const Evolution* recipe = MemberUtil::getEvolution(*evolutionMember);
    JobHelper::checkNewJobsAndAddExp(recipe->materialJobs);

    // All of them at once: a save between two windows would otherwise hold the flag without its materials.
    MemberList gifts;
    // Jobs and counts are parallel lists. Jobs {A, B} with counts {2, 1} give A, A, B, each
    // created at level 1.
    for (std::size_t i = 0; i < recipe->materialJobs.size(); ++i) {
        for (int count = 0; count < recipe->materialNums[i]; ++count) {
            gifts.push_back(JobHelper::createShopMember(recipe->materialJobs[i], 1, /*skipDiscovery=*/true));
            UserData::current().addMember(gifts.back(), /*skipJobZukan=*/false, /*skipParty=*/true);
        }
    }
    for (const MemberPtr& gift : gifts) co_await VelquinUi::showGetMemberWindow(gift);
}

Future<> TutorialEvolutionTask2::run() {
    co_await ruzavuUi->appear(/*hidesHeader=*/false);
    co_await ruzavuUi->talk({
        "うまく進化転職して、上級ジョブに\nなれたようだね。\n\nフフフ…",
        "上級ジョブは、他のジョブに比べると\nかなりのパワーを秘めているよ。\n\n他のヒトガタも上級ジョブにすることを\n目"
        "指すといいと思うよ。",
        "ちなみに、進化転職した直後は、\nレベルが1になっているから、\n強化してから冒険に行くことを\nオススメするよ。",
    });
    co_await ruzavuUi->disappear();
    // Cleared at the very end, so a talk that breaks off leaves the explanation still due.
    TutorialStatus::current().needAfterEvolutionExplain = false;
}

}  // namespace game
