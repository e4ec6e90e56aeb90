#pragma once

#include <array>

#include "game/model/battler/BattlerParameters.h"
#include "game/view/ui/Pieces.h"

namespace game {

/// The nine labelled parameters of a status layout.
class ParameterFields {
public:
    Ref<TextField> labelHp, tfHp;
    Ref<TextField> labelMp, tfMp;
    Ref<TextField> labelAttack, tfAttack;
    Ref<TextField> labelDefense, tfDefense;
    Ref<TextField> labelMagicalAttack, tfMagicalAttack;
    Ref<TextField> labelMagicDefense, tfMagicalDefense;
    Ref<TextField> labelHit, tfHit;
    Ref<TextField> labelAvoid, tfAvoid;
    Ref<TextField> labelSpeed, tfSpeed;

    /// HP and MP as their maxima.
    void showParameters(const BattlerParameters& parameters);

protected:
    /// The top left corner of each row, in the order of the fields above.
    using Places = std::array<Point, 9>;

    void addParameterRows(Sprite* parent, const Places& places, double rowWidth);
    /// Colours each value that differs from its naked one, and puts an arrow beside it.
    void markChanges(const BattlerParameters& naked, const BattlerParameters& effective);
};

}  // namespace game
