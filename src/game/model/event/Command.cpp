#include "game/model/event/Command.h"

namespace game {

std::string_view Command::name() const {
    return std::visit([](const auto& command) { return command.NAME; }, data);
}

CommandPtr makeCommand(cmd::Any data) {
    return std::make_shared<Command>(std::move(data));
}

}  // namespace game
