/*
 * Checks the value type that holds one command of any kind, and the running command made from it.
 * Asking for the wrong kind gives null, so as() doubles as a test of the kind.
 */
#include "game/model/event/Command.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CommandAny, KnowsItsKindAndCopiesItsRunStateApart) {
    cmd::Any original = cmd::ViewText{.text = "やあ"};
    cmd::Any copy = original;
    copy.as<cmd::ViewText>()->beforeAnimateObjectValue = true;
    EXPECT_FALSE(original.as<cmd::ViewText>()->beforeAnimateObjectValue) << "a copy shares nothing with its original";
    EXPECT_EQ(copy.as<cmd::ViewText>()->text, "やあ");
    EXPECT_EQ(original.as<cmd::Warp>(), nullptr);

    // Assigning another kind replaces the held command completely, so the old kind is no longer
    // found.
    copy = cmd::Warp{.event = "town.event", .x = 3};
    EXPECT_EQ(copy.as<cmd::ViewText>(), nullptr);
    EXPECT_EQ(copy.as<cmd::Warp>()->x, 3);
    EXPECT_EQ(makeCommand(copy)->name(), "Warp");
    // is() accepts any of the listed kinds. The extra parentheses keep the macro from splitting
    // its argument at the comma.
    EXPECT_TRUE((makeCommand(copy)->is<cmd::ViewText, cmd::Warp>()));
    EXPECT_FALSE(makeCommand(original)->is<cmd::Warp>());
}

TEST(CommandAny, VisitsEachKindAsItself) {
    const auto kindSeen = [](const cmd::Any& command) {
        return cmd::visit(
            [](const auto& held) -> std::string {
                // decltype(held) is a const reference, so it is decayed before comparing. The
                // branch is chosen at compile time because money need not exist in other kinds.
                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, cmd::Money>) {
                    return "money " + std::to_string(held.money);
                } else {
                    return std::decay_t<decltype(held)>::NAME;
                }
            },
            command);
    };
    EXPECT_EQ(kindSeen(cmd::Label{"a"}), "Label");       // the first kind of the list
    EXPECT_EQ(kindSeen(cmd::Encounter{}), "Encounter");  // and the last
    EXPECT_EQ(kindSeen(cmd::Money{.money = 40}), "money 40");
}

}  // namespace
}  // namespace game
