#pragma once

#include <string>
#include <string_view>

namespace orvel {

/// The pages of the platform's web site, on the host of the app's setting. Without a host, every page is the empty
/// address, which opens nothing.
struct WobbixWebUrl {
    WobbixWebUrl() = delete;

    /// Both end in "/"; development builds have one site for the two.
    static std::string DOMAIN();
    static std::string DOMAIN_WWW();

    static std::string GAME_LIST();
    static std::string RANKING();
    static std::string GAME_PLACE(const std::string& id);
    static std::string STORE(const std::string& id);
    static std::string INQUIRY();

    /// The same pages below any root; none below none.
    static std::string gameListAt(const std::string& root, const std::string& appId);
    static std::string inquiryAt(const std::string& root, const std::string& subject);
    /// Percent-encodes all but letters, digits and "@*_+-./", as the site expects.
    static std::string escape(std::string_view text);
};

}  // namespace orvel
