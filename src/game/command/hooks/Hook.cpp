/*
 * Finds the coded step that a script names by its id, and starts it. runHook walks the tables in
 * the order of allHooks and runs the first hook whose match succeeds; what stood in place of the
 * "*" travels along as HookArguments and is cut at "_" only when a part is read.
 */
#include "game/command/hooks/Hook.h"

#include <charconv>
#include <cmath>

#include "orvel/util/StringUtil.h"

namespace game {

std::string HookArguments::part(int index) const {
    const auto parts = StringUtil::split(text, "_");
    return index < std::ssize(parts) ? parts[index] : "";
}

int HookArguments::integer(int index) const {
    return StringUtil::toIntOrZero(part(index));
}

std::optional<double> HookArguments::real(int index) const {
    const std::string digits = part(index);
    const char* end = digits.data() + digits.size();
    double number = 0;
    const auto parsed = std::from_chars(digits.data(), end, number);
    // The whole part must be one finite number: "1.5" passes, while "", "1.5x" and "inf" give
    // nothing.
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(number)) return {};
    return number;
}

std::optional<HookArguments> Hook::match(std::string_view id) const {
    if (!_id.ends_with('*')) return id == _id ? std::optional(HookArguments{}) : std::nullopt;
    // With "start_stage_*", the id "start_stage_12" leaves "12"; the bare prefix matches too, with
    // an empty text.
    const std::string_view prefix = _id.substr(0, _id.size() - 1);
    if (!id.starts_with(prefix)) return {};
    return HookArguments{std::string(id.substr(prefix.size()))};
}

std::vector<Hooks> allHooks() {
    return {routeHooks(), partyHooks(), itemHooks(), tutorialHooks(), displayHooks(), figureHooks(), endingHooks()};
}

Future<> runHook(MapEventScene& scene, std::string_view id) {
    for (const Hooks table : allHooks()) {
        for (const Hook& hook : table)
            if (const auto arguments = hook.match(id)) return hook.run(scene, *arguments);
    }
    return {};
}

}  // namespace game
