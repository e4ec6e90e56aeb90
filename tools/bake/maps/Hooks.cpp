/*
 * Knows the ids of the game's story hooks and tells which of them lead off the map, which show a
 * face and which no script calls. Each hook stands in one of two lists, by whether the player
 * leaves the map, and isHook() searches both. Ids are compared with the entries through matches(),
 * which understands the final star. storyHooksNotCalled() walks the same lists, so a hook added to
 * either also has to be called by a script or get an exemption.
 */
#include "bake/maps/Hooks.h"

#include <algorithm>
#include <span>

namespace bake {
namespace {

// A final "*" stands for the hook's arguments.
// clang-format off
constexpr std::string_view LEAVING_HOOKS[] = {
    "gotoHeaven", "transitHome", "transitStageSelect", "transitStageSelectWithoutSave", "spot_clear_rude",
    "start_stage_*", "fall_to_suzaku_b1f", "transitLastScene", "transitEnding", "show_next_demo",
};
// A hook that leads off the map belongs in the list above: isHook() would accept it here as well,
// but isLeavingHook() would not know it.
constexpr std::string_view STAYING_HOOKS[] = {
    "opening_piruke_talk", "save", "transitShopScene", "choice_member1", "choice_member2", "refresh_members",
    "add_yurube", "add_guest", "add_kid", "add_hitogata_*", "lock_current_party_member", "release_locked_member", "hp1",
    "create_name_image", "dispose_name_image", "check_monster_party", "check_from_direction", "check_job_*",
    "check_dog", "unlock_ball1", "unlock_ball2", "unlock_ball3", "unlock_ball4", "add_balls_by_yurube",
    "show_make_item", "wait_making", "test_make_item", "test_make_haka", "explain_hint",
    "show_finger_at_substage_button", "setup_substage_tutorial", "show_rude_explain", "show_rude_need_level",
    "show_rude_town_level", "show_shop_explain", "dialog_*", "face_piruke_hiepita", "face_piruke_tehehe",
    "hide_face_anime", "hide_header_and_footer", "show_header_and_footer", "refresh_room_cursor", "add_bottom_quad",
    "delay_fadeout_*", "no_wait_fadeout*", "fadeout_anime*", "move_anime_*", "showFakeBattleIn", "scree_white",
    "play_friend_jingle", "fall_plate", "opening_fire", "bright_chara_ready*", "bright_chara_tween*",
    "bright_chara_dispose", "absorb*", "leap*", "stregthen_effect*", "start_evolution*", "staff_credit*",
    "show_maou_castle", "collapse_maou_castle", "zoom_maou_castle", "invisible_maou_castle", "move_to_pre_maou_castle",
};

/// Hooks that the story does without, and why. Every other hook must be called by some script.
struct Exemption {
    // Compared letter by letter with the entries of the lists, star included, so it has to be
    // written as it stands there: "dialog_*", not one of the ids that this covers.
    std::string_view hook;
    std::string_view reason;
};
constexpr Exemption NOT_STORY_HOOKS[] = {
    {"transitHome", "the home room's scenes are its own; a map's story ends on the world map"},
    {"transitStageSelectWithoutSave", "keeps the stage in play unsaved, which only a scene under test wants"},
    {"start_stage_*", "every stage starts from its spot on the world map"},
    {"add_hitogata_*", "a cheat: a level 99 creature of any job"},
    {"check_from_direction", "a test for riddles; no map of the story asks where the party came from"},
    {"check_job_*", "a test for riddles; the story's tests are check_monster_party and check_dog"},
    {"test_make_item", "tries the crafting window with fixed materials"},
    {"test_make_haka", "tries the crafting window without a product"},
    {"dialog_*", "an alert with the hook's own id as its text; the story talks in the message window"},
};
// clang-format on

bool matches(std::string_view hook, std::string_view id) {
    // The star needs at least one character. "check_job_*" is 11 long, so "check_job_1" matches
    // but "check_job_" is too short; likewise "absorb*" refuses a bare "absorb".
    return hook.ends_with('*') ? id.size() >= hook.size() && id.starts_with(hook.substr(0, hook.size() - 1))
                               : id == hook;
}

bool isAmong(std::span<const std::string_view> hooks, std::string_view id) {
    return std::ranges::any_of(hooks, [id](std::string_view hook) { return matches(hook, id); });
}

}  // namespace

bool isHook(std::string_view id) {
    return isLeavingHook(id) || isAmong(STAYING_HOOKS, id);
}

bool isLeavingHook(std::string_view id) {
    return isAmong(LEAVING_HOOKS, id);
}

bool isFaceHook(std::string_view id) {
    // Goes by the prefix alone, so a new face hook is recognised by its name, but isHook() accepts
    // it only once it is listed.
    return id.starts_with("face_piruke_");
}

std::vector<std::string_view> storyHooksNotCalled(const std::set<std::string, std::less<>>& calledIds) {
    std::vector<std::string_view> missing;
    for (const std::span<const std::string_view> hooks :
         {std::span<const std::string_view>(LEAVING_HOOKS), std::span<const std::string_view>(STAYING_HOOKS)}) {
        for (const std::string_view hook : hooks) {
            const bool isExempt =
                std::ranges::any_of(NOT_STORY_HOOKS, [hook](const Exemption& other) { return other.hook == hook; });
            // One id is enough for a whole pattern: "staff_credit1" settles "staff_credit*".
            const bool isCalled =
                std::ranges::any_of(calledIds, [hook](std::string_view id) { return matches(hook, id); });
            if (!isExempt && !isCalled) missing.push_back(hook);
        }
    }
    // The views point into the constant tables, so they stay valid after calledIds is gone.
    return missing;
}

}  // namespace bake
