#include <gmock/gmock.h>

#include <sstream>

#include "drive/Driver.h"
#include "game/Main.h"

namespace drive {
namespace {

using testing::HasSubstr;

/// What the driver prints while its player runs the first stage of the sixth area, once, with a party of beginners
/// that falls at the first battle and, continued, at the next, holding that many crystals.
std::string playBeatenRun(int crystals) {
    std::ostringstream output;
    Driver driver({.launchGame = game::launch}, output);
    std::istringstream script(fmt::format(R"(
        include tests/scenarios/shared/past-the-fifth-area.drive
        party 1 よわい 1 1
        party 2 もろい 2 1
        party 3 はかない 3 1
        set crystal {}
        save
        restart
        open world
        play-stage 106)",
                                          crystals));
    driver.runScript(script, "player-test.drive");
    driver.finish();
    return output.str();
}

TEST(Player, ReportsEachDefeatOfARunWithHowItWentOn) {
    const std::pair<int, const char*> cases[] = {
        {100, "continued with crystals"},
        {99, "continued with a video"},
    };
    for (const auto& [crystals, way] : cases) {
        const std::string output = playBeatenRun(crystals);
        EXPECT_THAT(output, testing::StartsWith("LOST 6-1 ハゲタカ荒野: ")) << crystals;
        // The game offers one continue a run; the second defeat ends it.
        EXPECT_THAT(output, testing::ContainsRegex(
                                fmt::format("; defeat \\({}\\): turn [0-9]+: [0-9 ]+ against [^;]+; "
                                            "defeat \\(not continued\\): turn [0-9]+: [0-9 ]+ against [^;]+\n$",
                                            way)))
            << output;
    }
}

}  // namespace
}  // namespace drive
