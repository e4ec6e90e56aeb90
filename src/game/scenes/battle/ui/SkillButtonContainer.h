#pragma once

#include "game/model/ability/LearnedSkill.h"
#include "game/view/party/SkillButton.h"
#include "orvel/async/Future.h"

namespace game {

/// A page of six skill cards, with the costs and the checks of `$battle().currentBattler`.
class SkillButtonContainer : public Sprite {
public:
    static constexpr int CARDS_PER_PAGE = 6;
    static constexpr double SELECT_UP_Y = 4;

    SkillButtonContainer();

    void refresh(std::vector<LearnedSkillUse> skills, int start = 0);
    /// Round and round.
    void next();
    void prev();
    /// Lowers the chosen card. Making the cards touchable again is up to the caller.
    void deselect();
    /// A short notice, for a second.
    void tell(const std::string& text) const;

    std::vector<Ref<SkillButton>> buttons;
    Ref<TextField> tfMessage;
    bool noButtonUp = false;
    /// Tells a refusal just above the cards, clear of the finger on one, in place of the toast's own height.
    bool tellsAbove = false;
    /// Which skills are drawn dim, as refused here; their cards still answer a tap, to say why.
    std::function<bool(const SkillUse*)> isDimmed;
    /// A usable card has been tapped, and the cards take no more taps.
    Signal<> sigAccepted;
    /// That card has risen.
    Signal<const SkillUse*> sigSelected;

private:
    void fill(SkillButton* card, const SkillUse* skill);
    Future<> onPush(int index);

    std::vector<LearnedSkillUse> _skills;
    int _currentPos = 0;
    std::optional<int> _selectedCard;
};

}  // namespace game
