/*
 * Runs the choice of commands as a chain of coroutines. choice walks through the active members;
 * for each, showSkillButtons waits for an enemy, a card or a step back, and a card leads on
 * through selectTargetOrConfirm to a target or a yes or no. Each question has its own Completer,
 * but all of them hang their listeners on the shared _question, so only one may be open at a time
 * and stopListening ends it as a whole. initializeMemberStatusButton must run before a member can
 * be picked as a target.
 */
#include "game/scenes/battle/ui/UiChoiceActionHelper.h"

#include "game/model/behavior/SkillHolder.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/flag/FlagId.h"
#include "game/model/member/Member.h"
#include "game/model/party/MemberParty.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/service/BattleService.h"
#include "game/view/skill/ActionInfoWindow.h"
#include "orvel/core/BackKeyHandler.h"

namespace game {

namespace {

ActionPtr attackOn(const EnemyPtr& enemy, const MemberPtr& member) {
    return std::make_shared<Action>(member, SkillHolder::ATTACK(), enemy);
}

// Against opponents, everything but a strike at all or at random needs a pick; on the own side,
// only a single range does. Whatever needs none gets a yes or no question instead.
bool needsTarget(const TargetDefinition& target) {
    return target.forOpponent ? target.range != Range::ALL && !target.isRandom() : target.range == Range::SINGLE;
}

}  // namespace

UiChoiceActionHelper::UiChoiceActionHelper(BattleScene* scene, BattleUi* ui)
    : _scene(scene), _ui(ui), _statusPanel(ui->view->StatusComponentView_) {
    const double top = BattleLayout::statusTop();
    skillButtonContainer =
        $(make<SkillButtonContainer>()).y(ui->view->BattleActionButtons_->y()).visible(false).addTo(ui->view);
    _confirmPanel = $(make<ConfirmPanel>()).y(top).visible(false).addTo(ui->view);
    // The questions answer the back key themselves, and only while they are open.
    _targetPanel = $(make<SelectTargetPanel>()).y(top).visible(false).get();
    _targetPanel->btnReturn->enableBackKey = false;
    ui->view->addChild(_targetPanel);
    _actionInfoWin = $(make<ActionInfoWindow>()).pos(12, 40).visible(false).addTo(ui->view);

    // The return button starts unseen and untouchable; moveStatusPanel fades it in and lets it
    // take touches.
    $(_statusPanel->ReturnButtonMini2_).alpha(0).untouchable().get()->enableBackKey = false;
    $(_statusPanel->NextButton_).visible(false).onPush(skillButtonContainer.get(), &SkillButtonContainer::next);
    $(_statusPanel->PrevButton_).visible(false).onPush(skillButtonContainer.get(), &SkillButtonContainer::prev);
}

void UiChoiceActionHelper::initializeMemberStatusButton() {
    const double top = ScreenResolutionUtil::bottomY() - 296 + BattleLayout::inputSlide();
    const auto windows = make<MemberStatusButtons>($battle().memberParty->members());
    _memberStatusButtons = $(windows).centerX().y(top).visible(false).addTo(_scene);
}

// An action moves the index on by one and a step back lowers it by one. Going back from index 0
// gives -1, which ends the loop with false. When no member is active the loop is skipped and the
// result is true.
Future<bool> UiChoiceActionHelper::choice(EnemyPtr firstTarget) {
    MemberList members = $battle().memberParty->members();
    std::erase_if(members, std::not_fn(&Member::isActive));

    int index = 0;
    if (firstTarget && !members.empty()) {
        // This attack is only preset: going back from the second member reaches index 0, and the
        // first member is then asked like the others.
        members.front()->currentAction = attackOn(firstTarget, members.front());
        index = 1;
    }
    while (index >= 0 && index < std::ssize(members)) {
        const MemberPtr& member = members[index];
        // Must be set before the cards are filled, since they take their costs and checks from the
        // current battler.
        $battle().currentBattler = member;
        BattleMemberSprite* sprite = _scene->space->getMemberSprite(member);
        sprite->turnAroundFront();
        const ActionPtr action = co_await showSkillButtons(member);
        sprite->turnAroundBack();
        // A step back leaves the member's earlier action in place.
        if (action) member->currentAction = action;
        index += action ? 1 : -1;
    }
    hideReturnButton();
    co_return index >= 0;
}

Future<ActionPtr> UiChoiceActionHelper::showSkillButtons(MemberPtr member) {
    _ui->message->clear();
    _ui->headerStatus->active(member);
    skillButtonContainer->refresh(member->skillUses);
    skillButtonContainer->setVisible(true);
    const bool hasPages = member->skillUses.size() > SkillButtonContainer::CARDS_PER_PAGE;
    _statusPanel->NextButton_->setVisible(hasPages);
    _statusPanel->PrevButton_->setVisible(hasPages);
    // Not awaited, so the first question does not wait for the panel to arrive.
    showReturnButton();

    ActionPtr action;
    // A target or confirmation that is called off leaves the action null, and the same cards are
    // offered again.
    while (!action) {
        const CardAnswer answer = co_await waitForCardOrEnemy();
        if (std::holds_alternative<GoBack>(answer)) break;
        if (const auto* enemy = std::get_if<EnemyPtr>(&answer)) {
            UserData::current().gflags.set(FlagId::DONE_EXPLAIN_HOW_ATTACK);
            action = attackOn(*enemy, member);
        } else {
            _scene->hideExlpainText();
            UserData::current().gflags.set(FlagId::DONE_EXPLAIN_HOW_USE_SKILL);
            // The action has no target yet; selectTargetOrConfirm fills it in, and it is dropped
            // if the player turns back.
            const auto skillUse = std::make_shared<Action>(member, std::get<const SkillUse*>(answer));
            if (co_await selectTargetOrConfirm(skillUse)) action = skillUse;
            // The card was raised by the tap and has to come down whether or not the skill was
            // accepted.
            skillButtonContainer->deselect();
        }
    }
    skillButtonContainer->setVisible(false);
    _ui->headerStatus->deactive(member);
    co_return action;
}

// An enemy, the back button or key, and a card compete to complete one answer.
Future<UiChoiceActionHelper::CardAnswer> UiChoiceActionHelper::waitForCardOrEnemy() {
    const Completer<CardAnswer> answer;
    Space& space = *_scene->space;
    space.makeEnableTouchQuad();
    space.sigSelectEnemySprite.add(&_question, [answer](const EnemySprite* sprite) { answer.complete(sprite->enemy); });
    listenToBack(_statusPanel->ReturnButtonMini2_, [answer] { answer.complete(GoBack{}); });
    _statusPanel->setTouchable(true);
    // A tapped card has locked the container, so each new round of the question must open it
    // again.
    skillButtonContainer->setTouchable(true);

    // A card takes a moment to rise, in which nothing else may answer for this member.
    skillButtonContainer->sigAccepted.add(&_question, [this, answer] {
        // Bound to this and not to _question, because stopListening below cancels the bindings of
        // _question and the chosen skill would never arrive.
        skillButtonContainer->sigSelected.addOnce(this, [answer](const SkillUse* skill) { answer.complete(skill); });
        stopListening();
    });
    // For an enemy or a step back this is what closes the question; for a card the listeners have
    // already gone when it was accepted.
    return answer.future().then(this, &UiChoiceActionHelper::stopListening);
}

template <class Handler>
void UiChoiceActionHelper::listenToBack(SpriteButton* button, Handler handler) {
    button->sigPush.add(&_question, handler);
    BackKeyHandler::addBackKeyFunc(&_question, handler);
}

// Serves every question, so it also switches off things that some of them never switched on. It
// leaves the skill cards' own touch state alone.
void UiChoiceActionHelper::stopListening() {
    _scene->space->makeDisableTouchQuad();
    _statusPanel->setTouchable(false);
    BackKeyHandler::removeBackKeyFunc(&_question);
    _question.cancelBindings();
}

Future<> UiChoiceActionHelper::showReturnButton() {
    // The signal waits for the cards to reach their place, so its listeners find them standing
    // there.
    co_await moveStatusPanel(BattleLayout::statusTop() - BattleLayout::FOOTER_RETURN_BUTTON_HEIGHT, 1);
    sigShowSkillButtons.dispatch();
}

void UiChoiceActionHelper::hideReturnButton() {
    // Not awaited: the signal below goes out while the panel is still moving.
    moveStatusPanel(BattleLayout::statusTop(), 0);
    _statusPanel->NextButton_->setVisible(false);
    _statusPanel->PrevButton_->setVisible(false);
    sigHideSkillButtons.dispatch();
}

// The target alpha also decides whether the return button can be touched, from the start of the
// fade. Of the three moves, only that of the cards is returned to be waited for.
Future<> UiChoiceActionHelper::moveStatusPanel(double y, double returnButtonAlpha) {
    OJuggler* clock = $o()->juggler();
    _statusPanel->ReturnButtonMini2_->setTouchable(returnButtonAlpha > 0);
    clock->otween(_statusPanel->ReturnButtonMini2_, 0.1).alpha(returnButtonAlpha).play();
    clock->otween(_statusPanel, 0.1).y(y).play();
    clock->removeTweens(skillButtonContainer);  // An overtaken move must not announce the cards any more.
    return clock->otween(skillButtonContainer, 0.1).y(y + BattleLayout::STATUS_COMPONENT_HEIGHT).play();
}

Future<bool> UiChoiceActionHelper::selectTargetOrConfirm(ActionPtr action) {
    co_await Futures::delayed(0.1);
    _actionInfoWin->replace(*action);
    $(_actionInfoWin).y(_statusPanel->y() + 16).visible(true);
    // The step's backdrop lies over the cards and their row of buttons, which would show through it.
    DisplayObject* const underStep[] = {skillButtonContainer, _statusPanel->ReturnButtonMini2_,
                                        _statusPanel->NextButton_, _statusPanel->PrevButton_};
    // Only what is visible now is remembered, so that the paging buttons of a member with a single
    // page do not appear when the step ends.
    std::vector<DisplayObject*> hidden;
    for (DisplayObject* object : underStep)
        if (object->visible()) hidden.push_back(object);
    for (DisplayObject* object : hidden) object->setVisible(false);

    bool isComplete = false;
    if (const TargetDefinition& target = action->behavior->getTargetDefinition(); needsTarget(target)) {
        // Null means that the player went back; the caller then discards the action.
        action->choicedTargetBattler = co_await (target.forOpponent ? selectEnemy() : selectMember(action));
        isComplete = action->choicedTargetBattler != nullptr;
    } else {
        isComplete = co_await confirm(action->name() + "を使いますか？", "はい", "いいえ");
    }
    _actionInfoWin->setVisible(false);
    for (DisplayObject* object : hidden) object->setVisible(true);
    co_return isComplete;
}

Future<bool> UiChoiceActionHelper::confirm(std::string question, std::string yesLabel, std::string noLabel) {
    const Completer<bool> answer;
    _confirmPanel->tfMessage->setText(question);
    _confirmPanel->yesButton->tfLabel->setText(yesLabel);
    _confirmPanel->noButton->tfLabel->setText(noLabel);
    _confirmPanel->yesButton->sigPush.add(&_question, [answer] { answer.complete(true); });
    // The no button and the back key both answer false.
    listenToBack(_confirmPanel->noButton, [answer] { answer.complete(false); });

    _confirmPanel->setVisible(true);
    const bool isYes = co_await answer.future();
    stopListening();
    _confirmPanel->setVisible(false);
    co_return isYes;
}

// Only the enemy side is set up here; pickOnTargetPanel adds the way back, waits, and switches the
// touch areas off again through stopListening.
Future<BattlerPtr> UiChoiceActionHelper::selectEnemy() {
    const Completer<BattlerPtr> pick;
    _scene->space->makeEnableTouchQuad();
    _scene->space->sigSelectEnemySprite.add(&_question,
                                            [pick](const EnemySprite* sprite) { pick.complete(sprite->enemy); });
    return pickOnTargetPanel("↑ 攻撃したいモンスターをタッチしてください ↑", pick);
}

Future<BattlerPtr> UiChoiceActionHelper::selectMember(ActionPtr action) {
    const Completer<BattlerPtr> pick;
    _memberStatusButtons->sigSelect.add(&_question, [pick, action](const MemberPtr& member) {
        const bool isForFallen = action->behavior->getTargetDefinition().forDeadBattler;
        // The fallen state must match what the action asks for. An action for the fallen on a
        // living member compares true with false, so the alert appears and the pick stays open for
        // another tap.
        if (isForFallen == member->isDead()) return pick.complete(member);
        VelquinUi::showAlert(action->name() + (isForFallen ? "は気絶している仲間にしか使えません。"
                                                           : "は気絶している仲間には使えません。"));
    });

    _memberStatusButtons->refresh();
    _memberStatusButtons->setVisible(true);
    const BattlerPtr picked = co_await pickOnTargetPanel("使用する味方をタッチしてください", pick);
    _memberStatusButtons->setVisible(false);
    co_return picked;
}

// The caller must have added its own listener to _question first; that one and the way back are
// cleared together after the answer.
Future<BattlerPtr> UiChoiceActionHelper::pickOnTargetPanel(std::string instruction, Completer<BattlerPtr> pick) {
    _targetPanel->tfMessage->setText(instruction);
    listenToBack(_targetPanel->btnReturn, [pick] { pick.complete(nullptr); });

    _targetPanel->setVisible(true);
    const BattlerPtr picked = co_await pick.future();
    stopListening();
    _targetPanel->setVisible(false);
    co_return picked;
}

}  // namespace game
