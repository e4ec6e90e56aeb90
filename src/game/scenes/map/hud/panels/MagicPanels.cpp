/*
 * Checks and casts one healing magic. The caster is not stored but asked of the battle service at
 * each step, so that must stay the same member while the panel is open.
 */
#include "game/scenes/map/hud/panels/MagicPanels.h"

#include "game/model/behavior/SkillMagic.h"
#include "game/model/effect/EffectHolder.h"
#include "game/model/member/Member.h"
#include "game/scenes/battle/ui/MemberStatusButtons.h"
#include "game/service/BattleService.h"
#include "game/service/item/UseHealMagicHelper.h"
#include "game/view/skill/ActionInfoWindow.h"
#include "orvel/async/Futures.h"

namespace game {

Ref<DisplayObject> MagicPanel::createInfoWindow() const {
    return make<ActionInfoWindow>(Action($battle().currentMember(), skill));
}

Result MagicPanel::testUse(const MemberList& targets) const {
    return UseHealMagicHelper::testUse(*$battle().currentMember(), targets, *skill);
}

Future<> MagicPanel::use(MemberList targets, Ref<MemberStatusButtons> windows) {
    // Not awaited, so use() ends after about 0.1 seconds while the clips play on. `true` leaves
    // sound to the first target's clip only.
    playEffects(*EffectHolder::get("kaifuku"), targets, *windows, true);
    co_await Futures::delayed(0.1);
    UseHealMagicHelper::useMagic(*$battle().currentMember(), targets, *skill);
    windows->refresh();
    sigHeal.dispatch();
}

}  // namespace game
