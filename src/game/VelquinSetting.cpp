/*
 * Copies the addresses of a launch into the setting, turning lists of pages into fields by their
 * position.
 */
#include "game/VelquinSetting.h"

namespace game {

void VelquinSetting::setWebAddresses(const WebAddresses& web) {
    // A list may stop short: the pages after its end are none.
    const auto nth = [](const std::vector<std::string>& pages, std::size_t index) {
        return index < pages.size() ? pages[index] : std::string();
    };
    webHost = web.webHost;
    feedbackUrl = web.feedbackPage;
    appStorePage = web.appStorePage;
    playStorePage = web.playStorePage;
    const std::vector<std::string>& official = web.officialPages;
    // The order of the list is a contract with whoever fills it: a list of three pages sets the
    // three twitter fields and leaves both facebook ones empty.
    officialPages = {.twitterMyorune = nth(official, 0),
                     .twitterCompanion = nth(official, 1),
                     .twitterPekeron = nth(official, 2),
                     .facebookMyorune = nth(official, 3),
                     .facebookPekeron = nth(official, 4)};
    for (std::size_t index = 0; index < houseAdUrls.size(); ++index) houseAdUrls[index] = nth(web.houseAdPages, index);
}

}  // namespace game
