#pragma once

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/io/Files.h"

namespace platform {

enum class SocialNetwork { TWITTER, FACEBOOK };

struct SocialPost {
    std::string text;
    /// The bytes of a PNG file; empty for none.
    Bytes picture;
    std::string link;
};

/// Sharing on a desktop: saves the picture, copies the text and tells the player where they are.
class ShareSheet {
public:
    static ShareSheet& current() { return single<ShareSheet>(); }

    static FilePath picturesDirectory() { return Files::dataDirectory() / "pictures"; }

    bool isSupported() const { return supported; }
    bool isNetworkSupported(SocialNetwork network) const;
    /// `picture` holds the bytes of a PNG file, or none. A link goes after the text, as the sheet of a phone puts it.
    void share(const std::string& text, ByteView picture = {}, const std::string& link = "",
               const std::string& subject = "");
    /// No network is reached: a post is shared like anything else.
    void post(const SocialPost& post, SocialNetwork network);

    bool supported = true;
    /// Those that take a direct post: none, unless a test says so.
    std::vector<SocialNetwork> networks;
};

}  // namespace platform
