/*
 * Puts the current effect's display text in a single label on each update, or an empty string when
 * there is none.
 */
#include "game/view/popup/LuckyBonusText.h"

#include "game/model/progress/LuckyBonusUtil.h"

namespace game {

LuckyBonusText::LuckyBonusText() : _text($label("", 214, 30, 9).right().addTo(this)) {
    refresh();
}

void LuckyBonusText::update(double) {
    refresh();
}

void LuckyBonusText::refresh() {
    _text->setText(LuckyBonusUtil::luckyEffectDisplayText().value_or(""));
}

}  // namespace game
