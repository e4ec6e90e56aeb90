#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/model/util/Result.h"
#include "game/scenes/map/hud/panels/EffectHelper.h"
#include "platform/text/TextField.h"

namespace game {

class MemberStatusButtons;

/// Covers the screen while the player heals with an item or a magic, as often as they like. A subclass chooses one of
/// the two layouts, adds its window of information, and says what healing does. Its bottom belongs at that of the
/// drawable area.
class HealPanel : public Sprite {
public:
    static constexpr int PANEL_HEIGHT = 568;
    static constexpr int INFO_AND_RETURN_BUTTON_HEIGHT = 110;

    Signal<> sigHeal;
    /// The panel has removed itself.
    Signal<> sigClose;

protected:
    /// Where the window of information stands under a choice of targets; over a question it stands 50 higher.
    static constexpr double INFO_TOP = PANEL_HEIGHT - INFO_AND_RETURN_BUTTON_HEIGHT;
    static constexpr double PARTY_TOP = INFO_TOP - 170;

    explicit HealPanel(AnimHelper* effectAnim);

    /// The player taps one member of the party or, on a second tab, one of the supporters.
    void offerTargets(DisplayObject* info, const std::string& prompt, double supportersTop);
    /// The player confirms for the whole party.
    void askForParty(DisplayObject* info, const std::string& question, double partyTop);

    virtual Result testUse(const MemberList& targets) const = 0;
    /// The controls are locked until it has completed.
    virtual Future<> use(MemberList targets, Ref<MemberStatusButtons> windows) = 0;

    /// One over the window of each target. Completes when all have ended.
    Future<> playEffects(const Effect& effect, const MemberList& targets, const MemberStatusButtons& windows,
                         bool onlyFirstSounds);
    void close();

private:
    Ref<MemberStatusButtons> addWindows(const MemberList& members, double top);
    Ref<MemberStatusButtons> addTargetWindows(const MemberList& members, double top);
    void showTargets(bool supporters);
    Future<> tryOn(MemberList targets, Ref<MemberStatusButtons> windows);

    EffectHelper _effects;
    /// Everything but the backdrop, which goes on taking touches while these are locked.
    const Ref<Sprite> _controls = make<Sprite>();
    Ref<TextField> _tfNavi;
    Ref<MemberStatusButtons> _party;
    /// Made when their tab is first chosen.
    Ref<MemberStatusButtons> _supporters;
    double _supportersTop = 0;
};

}  // namespace game
