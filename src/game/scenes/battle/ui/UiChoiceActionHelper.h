#pragma once

#include <variant>

#include "game/model/action/Action.h"
#include "game/scenes/battle/ui/BattleViews.h"
#include "game/scenes/battle/ui/MemberStatusButtons.h"
#include "game/scenes/battle/ui/SkillButtonContainer.h"

namespace game {

class ActionInfoWindow;
class BattleScene;
class BattleUi;

/// Asks the members, one after another, for their actions: a tap on an enemy, or a skill card and then its target.
/// Each question listens to its controls only until its first answer.
class UiChoiceActionHelper : public Object {
public:
    UiChoiceActionHelper(BattleScene* scene, BattleUi* ui);

    /// The scene calls it when the layers that those windows cover are in place.
    void initializeMemberStatusButton();
    /// True when everybody who can act has an action; false when the player has gone back from the first.
    /// With a target, the first member attacks it without being asked.
    Future<bool> choice(EnemyPtr firstTarget);

    Ref<SkillButtonContainer> skillButtonContainer;
    Signal<> sigShowSkillButtons;
    Signal<> sigHideSkillButtons;

private:
    struct GoBack {};
    using CardAnswer = std::variant<GoBack, EnemyPtr, const SkillUse*>;

    /// Null when the player goes back.
    Future<ActionPtr> showSkillButtons(MemberPtr member);
    Future<CardAnswer> waitForCardOrEnemy();
    Future<> showReturnButton();
    void hideReturnButton();
    Future<> moveStatusPanel(double y, double returnButtonAlpha);

    /// False leads back to the cards.
    Future<bool> selectTargetOrConfirm(ActionPtr action);
    Future<bool> confirm(std::string question, std::string yesLabel, std::string noLabel);
    // Both are null when the player goes back.
    Future<BattlerPtr> selectEnemy();
    Future<BattlerPtr> selectMember(ActionPtr action);
    Future<BattlerPtr> pickOnTargetPanel(std::string instruction, Completer<BattlerPtr> pick);

    template <class Handler>
    void listenToBack(SpriteButton* button, Handler handler);
    void stopListening();

    WeakRef<BattleScene> _scene;
    WeakRef<BattleUi> _ui;
    Ref<StatusComponentView> _statusPanel;
    Ref<ConfirmPanel> _confirmPanel;
    Ref<SelectTargetPanel> _targetPanel;
    Ref<ActionInfoWindow> _actionInfoWin;
    Ref<MemberStatusButtons> _memberStatusButtons;
    /// Owns the listeners of the open question.
    Owner _question;
};

}  // namespace game
