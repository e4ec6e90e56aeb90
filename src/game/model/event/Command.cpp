/*
 * Builds a table of command names in the order of the list of all kinds, so that a kind's number
 * is also the index of its name.
 */
#include "game/model/event/Command.h"

namespace game {
namespace {

template <class... Kinds>
constexpr std::array<std::string_view, sizeof...(Kinds)> namesOf(cmd::List<Kinds...> /*list*/) {
    return {Kinds::NAME...};
}

constexpr auto NAMES = namesOf(cmd::All{});

}  // namespace

std::string_view cmd::nameOf(std::size_t kind) {
    // A number past the end of the list throws std::out_of_range.
    return NAMES.at(kind);
}

std::string_view Command::name() const {
    return cmd::nameOf(data.kind());
}

CommandPtr makeCommand(cmd::Any data) {
    return std::make_shared<Command>(std::move(data));
}

}  // namespace game
