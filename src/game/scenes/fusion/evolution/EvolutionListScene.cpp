/*
 * Lists the evolutions open to the player's members and leads from a chosen entry to its
 * confirmation. The default constructor tests the available recipes against the roster, and
 * initialize turns the results into entries and hides those outside the visible part. Pushing an
 * entry runs the choice task and, unless it is cancelled, opens the confirmation scene. The
 * buttons refer to the stored results, so that list must stay unchanged while they exist.
 */
#include "game/scenes/fusion/evolution/EvolutionListScene.h"

#include "game/display/DravoniFadeTransition.h"
#include "game/hint/Hint.h"
#include "game/hint/HintHolder.h"
#include "game/hint/ShowHintWindowTask.h"
#include "game/model/evolution/Evolution.h"
#include "game/model/evolution/EvolutionHolder.h"
#include "game/model/flag/SituationUtil.h"
#include "game/model/job/Job.h"
#include "game/model/member/Member.h"
#include "game/scenes/fusion/evolution/ConfirmEvolutionScene.h"
#include "game/service/UserDataService.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/BobbingFinger.h"
#include "game/view/item/HintKanbanButton.h"
#include "game/view/ui/Headers.h"
#include "game/view/ui/SceneReturnButton.h"
#include "game/view/ui/ScrollRestHint.h"

namespace game {
namespace {

/// The signboard that leads to the page about evolution.
class EvolutionHintBoard : public ScrollRestHint {
public:
    explicit EvolutionHintBoard(ScrollList* list) : ScrollRestHint(list) {
        $(make<HintKanbanButton>())
            .onPush([] { showHintPage(HintHolder::EVOLUTION_HINT.contentCreateFunction); })
            .addTo(this);
        // Starts 10 below the bottom edge, the same place hide slides it to, so it stays out of
        // sight until show raises it.
        setPosition(4, ScreenResolutionUtil::bottomY() + 10);
    }

private:
    void show() override { slideBy(-44); }
    void hide() override { slideBy(10); }

    void slideBy(double fromBottom) {
        // Drops a slide that is still running; otherwise a quick change between show and hide
        // would leave two tweens moving the same y.
        $o()->juggler()->removeTweens(this);
        $o()->juggler()->otween(this, 0.4, Easing::EASE_OUT).y(ScreenResolutionUtil::bottomY() + fromBottom).play();
    }
};

/// The party, the supporters, and then the rest.
MemberList rosterByImportance() {
    const UserData& record = UserData::current();
    MemberList members = record.partyMembers();
    std::ranges::copy(record.supporterMembers(), std::back_inserter(members));
    const MemberList others = record.getAllMembersAsVector(members);
    members.insert(members.end(), others.begin(), others.end());
    return members;
}

/// The entry evolves now, or once the player drops skills or materials or finds the gold. A creature short of its
/// level limit does not, whichever refusal its dry run names last: the lesson's finger points at the first entry.
bool isWithinReach(const EvolutionResult& result) {
    using Status = GattaiResultStatus;
    if (result.isNotMaxLevel()) return false;
    return !result.status || result.status == Status::OVER_MATERIAL || result.status == Status::OVER_ABILITY ||
           result.status == Status::OVER_SKILL || result.status == Status::SHORT_OF_MONEY;
}

}  // namespace

std::vector<EvolutionResult> EvolutionListScene::testAllEvolution(const std::vector<const Evolution*>& recipes) {
    std::vector<EvolutionResult> results;
    for (const MemberPtr& member : rosterByImportance()) {
        if (member->isLocked() || !member->createdByBall()) continue;
        // Produces one entry per fitting recipe: a member whose job is the base of two recipes
        // appears twice, and one that fits none does not appear.
        for (const Evolution* recipe : recipes)
            if (recipe->hasBaseJob(member->job)) results.push_back($userData().testEvolve(recipe, member));
    }
    // Being stable, the partition keeps the roster order within both halves. If only b and d of a,
    // b, c, d are within reach, the result is b, d, a, c.
    std::ranges::stable_partition(results, isWithinReach);
    return results;
}

// The null job means that no caption is put above the list.
EvolutionListScene::EvolutionListScene()
    : EvolutionListScene(testAllEvolution(EvolutionHolder::getAvailableEvolutions()), nullptr) {}

void EvolutionListScene::initialize() {
    _list = addChild(make<ScrollList>(GlobalHeader::areaBelow()));
    createMainSprite();
    // Applied once by hand, because the signal reports only later scrolling. It has to follow
    // createMainSprite, which fills the entries it goes through.
    onScroll();
    _list->signals().scroll.add(this, &EvolutionListScene::onScroll);
    addReturnButton(this, make<DravoniFadeTransition>(0.3, 0, 0.2));
    addChild(make<EvolutionHintBoard>(_list));
}

void EvolutionListScene::createMainSprite() {
    _list->nextY = 10;
    if (_evolutionJob) {
        const auto caption = make<CaptionBar>(_evolutionJob->displayName + "に進化転職できるヒトガタ");
        // The text names a job, so bar and caption are widened by 50 and the text may scale for
        // longer names.
        caption->quad_bg->setWidth(caption->quad_bg->width() + 50);
        caption->tfText->setWidth(caption->tfText->width() + 50);
        caption->tfText->setAutoScale(true);
        _list->addRow(caption, CaptionBar::HEIGHT, 0);
    }
    // Added to the list after the entries and thus drawn over them; being untouchable, it lets
    // pushes through to the buttons below.
    const auto charaContainer = $(make<Sprite>()).untouchable().get();
    for (const EvolutionResult& result : _allTestResults) {
        // Reads nextY before addRow moves it on, so the figures land at the height of their own
        // row.
        const auto entry = make<EvolutionComponent>(result, charaContainer, Point{5, _list->nextY});
        // Captures a reference to the stored result, not to a loop copy. The called method takes
        // it by value and so has its own.
        entry->DoEvolutionButton_->sigPush.add(this, [this, &result] { onPushEvolutionComponent(result); });
        _buttons.push_back(_list->addRow(entry, 150, 5));
    }
    _list->addChild(charaContainer);
    // Comes after the figures so that it is drawn over them. The position is fixed near the first
    // entry, which relies on the sorting in testAllEvolution.
    if (SituationUtil::nowTutorialEvolution()) _list->addChild(make<BobbingFinger>(142, 140, BobbingFinger::DOWN));
    // The extra 100 lets the last entry be scrolled clear of the bottom edge.
    _list->contentHeight = _list->nextY + 100;
}

void EvolutionListScene::onScroll() {
    const double top = _list->verticalScrollPosition();
    const double bottom = top + ScreenResolutionUtil::drawableArea().height;
    // Keeps an entry visible if any part of it touches the window. With top at 300 and bottom at
    // 700, an entry at 160 reaches 305 and stays, one at 10 ends at 155 and is hidden, and one at
    // 710 has not come into view.
    for (const auto& entry : _buttons)
        entry->setVisible(top <= entry->y() + EvolutionComponent::HEIGHT && entry->y() <= bottom);
}

Future<> EvolutionListScene::onPushEvolutionComponent(EvolutionResult result) {
    // The list stays untouchable while the questions are open, so no second entry can be pushed
    // meanwhile. Touch is restored before the answer is examined, which covers cancelling as well.
    _list->setTouchable(false);
    const auto step = make<ChoiceBeforeEvolutionTask>(result);
    const std::optional<EvolutionChoices> choices = co_await step->start();
    _list->setTouchable(true);
    if (choices)
        $o()->container()->pushScene<ConfirmEvolutionScene>(SlideTransition::rightToLeft(0.3), result, *choices);
}

}  // namespace game
