#pragma once

namespace bake {

class LoadedMaster;
class Sources;

/// Refuses a skill row that nothing hands out: no job learns it, no enemy uses it, no special name or birth table
/// gives it, and neither its book nor its seed lies in a drop, a shop, a box, a stage reward or a map.
void checkEverySkillIsHandedOut(const LoadedMaster& master, Sources& sources);

}  // namespace bake
