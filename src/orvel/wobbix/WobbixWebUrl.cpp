/*
 * Builds the addresses of the platform's web pages from the current client's setting. A root is
 * made first and a page is added only to a root that is not empty, so an app without a web host
 * gets empty addresses.
 */
#include "orvel/wobbix/WobbixWebUrl.h"

#include <fmt/format.h>

#include "orvel/util/NativeApplicationUtil.h"
#include "orvel/wobbix/Wobbix.h"

namespace orvel {
namespace {

std::string siteRoot(std::string_view releasePrefix) {
    const Setting& setting = Wobbix::appSetting();
    if (setting.webHost.empty()) return {};
    // In development "dev." takes the place of the prefix, so both roots are then the same.
    return fmt::format("https://{}{}/", setting.development ? "dev." : releasePrefix, setting.webHost);
}

/// A page below a root that may be missing.
std::string below(const std::string& root, const std::string& page) {
    return root.empty() ? root : root + page;
}

}  // namespace

std::string WobbixWebUrl::DOMAIN() {
    return siteRoot("");
}

std::string WobbixWebUrl::DOMAIN_WWW() {
    return siteRoot("www.");
}

std::string WobbixWebUrl::GAME_LIST() {
    return gameListAt(DOMAIN_WWW(), Wobbix::appSetting().id);
}

std::string WobbixWebUrl::RANKING() {
    return below(DOMAIN(), "r/" + Wobbix::appSetting().id);
}

std::string WobbixWebUrl::GAME_PLACE(const std::string& id) {
    return below(DOMAIN(), "g/" + id);
}

std::string WobbixWebUrl::STORE(const std::string& id) {
    return below(DOMAIN(), "s/" + id);
}

std::string WobbixWebUrl::INQUIRY() {
    return inquiryAt(DOMAIN_WWW(),
                     fmt::format("{}({})", Wobbix::appSetting().name, NativeApplicationUtil::versionNumber()));
}

// The root is a parameter because Wobbix::gameListUrl() passes its own webUrl().
std::string WobbixWebUrl::gameListAt(const std::string& root, const std::string& appId) {
    return below(root, "?utm_source=" + appId + "&utm_medium=WobbixAppli#/gamelist");
}

std::string WobbixWebUrl::inquiryAt(const std::string& root, const std::string& subject) {
    return below(root, "#/inquiry?title=" + escape(subject + "について"));
}

// Works on the bytes of the text, so a character of several bytes becomes several escapes: a space
// gives %20, and é in UTF-8 gives %C3%A9.
std::string WobbixWebUrl::escape(std::string_view text) {
    constexpr std::string_view KEPT = "@*_+-./";
    std::string escaped;
    for (const unsigned char byte : text) {
        // The range is tested first, since isalnum() may take higher bytes for letters in some
        // locales.
        const bool isKept = (byte < 0x80 && std::isalnum(byte)) || KEPT.find(static_cast<char>(byte)) != KEPT.npos;
        escaped += isKept ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace orvel
