/*
 * Shows amounts and misses as text fields that rise from the targets. Fields are borrowed from the
 * scene's pools, one pool for each kind of number, and misses share the one for damage. A subclass
 * changes the pool and whether a zero is shown, while the loop over the targets stays the same.
 */
#include "game/scenes/battle/steps/NumberTasks.h"

#include "game/scenes/battle/BattleScene.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

TextField* riseFrom(const BattlerSprite& target, const std::string& text, int size, NumberTextPool& pool,
                    BattleScene* scene) {
    TextField* field = scene->addChild(pool.getText());
    field->setAutoSize(TextFieldAutoSize::HORIZONTAL);
    field->setFontSize(size);
    field->setText(text);
    field->setPosition(target.x() - field->width() / 2,
                       target.globalY() - target.height() / 2 - size / 2.0 + target.floatingY());
    $o()->juggler()->otween(field, 1.3).y(field->y() - 10).play().then(scene, [field, &pool] {
        // The field is back in its pool after 1.3 seconds and may then be lent again, so no caller
        // should keep it longer.
        field->removeFromParent();
        pool.add(field);
    });
    return field;
}

}  // namespace

Future<> NumberTextTask::start() {
    for (std::size_t index = 0; BattlerSprite * target : _targets) {
        // A target without a value counts as 0, which is drawn for damage and skipped for healing
        // and SP.
        const RisingNumber number = index < _values.size() ? _values[index] : RisingNumber();
        // Counted before the skip, so that later values stay with their targets.
        ++index;
        if (number.value == 0 && !showsZero()) continue;
        TextField* field = riseFrom(*target, std::to_string(number.value), number.fontSize(), pool(), scene);
        if (as<EnemySprite>(target))
            field->setX(std::min(std::max(field->x(), 0.0), ScreenResolutionUtil::VIEWPORT_WIDTH - field->width()));
    }
    return Futures::delayed(0.6);
}

NumberTextPool& NumberTextTask::pool() const {
    return scene->damageTextPool;
}

NumberTextPool& HealNumberTextTask::pool() const {
    return scene->healTextPool;
}

NumberTextPool& SpNumberTextTask::pool() const {
    return scene->spTextPool;
}

Future<> MissTextTask::start() {
    for (const BattlerSprite* target : _targets) riseFrom(*target, "miss", 26, scene->damageTextPool, scene);
    return Futures::success();
}

}  // namespace game
