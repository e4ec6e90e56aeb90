#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/model/event/Script.h"
#include "game/model/event/commands/CharacterCommands.h"
#include "game/model/event/commands/CommandList.h"
#include "game/model/event/commands/FlowCommands.h"
#include "game/model/event/commands/ItemCommands.h"
#include "game/model/event/commands/MessageCommands.h"
#include "game/model/event/commands/PartyCommands.h"
#include "game/model/event/commands/ScreenCommands.h"
#include "game/model/event/commands/StageCommands.h"

namespace game {

namespace cmd {

template <class... Lists>
struct Joined;
template <class... Kinds>
struct Joined<List<Kinds...>> {
    using Type = List<Kinds...>;
};
template <class... First, class... Second, class... Rest>
struct Joined<List<First...>, List<Second...>, Rest...> : Joined<List<First..., Second...>, Rest...> {};

/// Every command there is. Listing a struct in its file's list is all that event files need in order to read and
/// write it.
using All = Joined<FlowCommands, MessageCommands, PartyCommands, CharacterCommands, ScreenCommands, ItemCommands,
                   StageCommands>::Type;

template <class Kind, class... Kinds>
consteval std::size_t placeIn(List<Kinds...> /*list*/) {
    constexpr std::array<bool, sizeof...(Kinds)> MATCHES = {std::is_same_v<Kind, Kinds>...};
    std::size_t place = 0;
    while (place < MATCHES.size() && !MATCHES[place]) ++place;
    return place;
}

/// The place of a kind in `All`.
template <class Kind>
inline constexpr std::size_t KIND = placeIn<Kind>(All{});

template <class Kind>
concept Listed = KIND<Kind> < All::SIZE;

/// One command of any of the kinds in `All`, as a value. It holds its command on the heap, so that a file that only
/// makes or reads commands compiles nothing for the kinds that it does not name. One that was moved from holds none
/// until it is assigned.
class Any {
public:
    /// Not explicit: a command of any kind stands wherever one is wanted.
    template <Listed Kind>
    Any(Kind command) : _kind(KIND<Kind>), _held(std::make_unique<Held<Kind>>(std::move(command))) {}
    Any(const Any& other) : _kind(other._kind), _held(other._held ? other._held->copy() : nullptr) {}
    Any(Any&& other) noexcept = default;
    Any& operator=(const Any& other) { return *this = Any(other); }
    Any& operator=(Any&& other) noexcept = default;
    ~Any() = default;

    /// The place of its kind in `All`.
    std::size_t kind() const { return _kind; }

    /// Null for a command of another kind.
    template <Listed Kind>
    Kind* as() {
        return _held && _kind == KIND<Kind> ? &static_cast<Held<Kind>&>(*_held).command : nullptr;
    }
    template <Listed Kind>
    const Kind* as() const {
        return _held && _kind == KIND<Kind> ? &static_cast<const Held<Kind>&>(*_held).command : nullptr;
    }

private:
    struct Base {
        Base() = default;
        Base(const Base&) = delete;
        Base& operator=(const Base&) = delete;
        virtual ~Base() = default;
        virtual std::unique_ptr<Base> copy() const = 0;
    };
    template <class Kind>
    struct Held final : Base {
        explicit Held(Kind command) : command(std::move(command)) {}
        std::unique_ptr<Base> copy() const override { return std::make_unique<Held>(command); }
        Kind command;
    };

    std::size_t _kind;
    std::unique_ptr<Base> _held;
};

/// Such as "ViewText", for a place in `All`.
std::string_view nameOf(std::size_t kind);

/// Calls `visitor` with the command as its own kind. Each call site compiles the visitor once for every kind.
template <class Visitor, class Self, class First, class... Rest>
decltype(auto) visitAmong(List<First, Rest...> /*list*/, Self& any, Visitor& visitor) {
    using Result = decltype(visitor(*any.template as<First>()));
    using Entry = Result (*)(Self&, Visitor&);
    static constexpr std::array<Entry, 1 + sizeof...(Rest)> TABLE = {
        [](Self& held, Visitor& call) -> Result { return call(*held.template as<First>()); },
        [](Self& held, Visitor& call) -> Result { return call(*held.template as<Rest>()); }...};
    return TABLE[any.kind()](any, visitor);
}

template <class Visitor>
decltype(auto) visit(Visitor&& visitor, Any& any) {
    return visitAmong(All{}, any, visitor);
}
template <class Visitor>
decltype(auto) visit(Visitor&& visitor, const Any& any) {
    return visitAmong(All{}, any, visitor);
}

}  // namespace cmd

/// One step of a script, as data. Whoever runs it dispatches with `cmd::visit` on `data`.
struct Command {
    cmd::Any data;

    /// Such as "ViewText".
    std::string_view name() const;

    /// Whether it is a command of any of these kinds.
    template <class... Kinds>
    bool is() const {
        return ((data.kind() == cmd::KIND<Kinds>) || ...);
    }

    /// Null for a command of another kind.
    template <class Kind>
    Kind* as() {
        return data.as<Kind>();
    }
    template <class Kind>
    const Kind* as() const {
        return data.as<Kind>();
    }
};

CommandPtr makeCommand(cmd::Any data);

/// A script written in code: `makeScript(cmd::FaceView{.id = 18}, cmd::ViewText{.text = "…"})`.
template <class... Kinds>
Script makeScript(Kinds... commands) {
    return {makeCommand(std::move(commands))...};
}

}  // namespace game
