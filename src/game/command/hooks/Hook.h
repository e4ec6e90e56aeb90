#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"

namespace game {

class MapEventScene;

/// What follows the fixed beginning of a hook's id: one text, or several parts with "_" between them.
struct HookArguments {
    std::string text;

    /// Empty for a part that is missing.
    std::string part(int index) const;
    /// 0 for a part that is no number.
    int integer(int index = 0) const;
    std::optional<double> real(int index = 0) const;
};

/// A step of the story that is written in code, and that a script starts by its id.
class Hook {
public:
    /// An id that ends in "*" takes arguments there. The function takes nothing, the scene, or the scene and the
    /// arguments; the script waits for the future that it returns, if it returns one.
    template <class Function>
    Hook(std::string_view id, Function function) : _id(id), _function(adapt(function)) {}

    std::string_view id() const { return _id; }
    /// Unset when the id means another hook.
    std::optional<HookArguments> match(std::string_view id) const;
    Future<> run(MapEventScene& scene, HookArguments arguments) const { return _function(scene, std::move(arguments)); }

private:
    template <class Function>
    static auto adapt(Function function) {
        return [function](MapEventScene& scene, HookArguments arguments) -> Future<> {
            const auto call = [&] {
                if constexpr (std::invocable<Function, MapEventScene&, HookArguments>) {
                    return function(scene, std::move(arguments));
                } else if constexpr (std::invocable<Function, MapEventScene&>) {
                    return function(scene);
                } else {
                    return function();
                }
            };
            if constexpr (std::is_void_v<decltype(call())>) {
                call();
                return {};
            } else {
                return call();
            }
        };
    }

    std::string_view _id;
    std::function<Future<>(MapEventScene&, HookArguments)> _function;
};

using Hooks = std::span<const Hook>;

// The tables, each in the source file of its name.
Hooks routeHooks();
Hooks partyHooks();
Hooks itemHooks();
Hooks tutorialHooks();
Hooks displayHooks();
Hooks figureHooks();
Hooks endingHooks();
std::vector<Hooks> allHooks();

/// An id that no table has does nothing.
Future<> runHook(MapEventScene& scene, std::string_view id);

}  // namespace game
