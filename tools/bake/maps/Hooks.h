#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Whether the game has a story hook of that id.
bool isHook(std::string_view id);

/// Whether the hook takes the player off the map, so that the rest of the script comes too late.
bool isLeavingHook(std::string_view id);

/// Whether the hook puts a face up in the message window.
bool isFaceHook(std::string_view id);

/// The hooks of the story that none of those ids calls, such as "staff_credit*" when no script shows a credit page.
/// Hooks for testing and cheating are left out.
std::vector<std::string_view> storyHooksNotCalled(const std::set<std::string, std::less<>>& calledIds);

}  // namespace bake
