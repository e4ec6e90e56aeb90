#pragma once

namespace bake {

class LoadedMaster;

/// Refuses master data in which some behaviour type, element, state, timing, level bonus or special effect that the
/// game carries out is used by no skill, ability or enemy.
void checkEveryKindIsUsed(const LoadedMaster& master);

}  // namespace bake
