#pragma once

#include <string_view>

/// Short cuts for developers, to be called from the boot's `editData` hook or from a script.
namespace game::DeveloperPresets {

/// Brings the record to a point of the story, or fills it, by a preset's name. An unknown name throws.
void apply(std::string_view name);
void addRandomMembers(int count);

/// Diagnoses suggested names by the thousand, and logs how often each job came out.
void testDiagnose();
void testStageSelect();
void testBattle();

}  // namespace game::DeveloperPresets
