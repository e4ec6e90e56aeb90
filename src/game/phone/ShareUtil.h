#pragma once

#include "game/model/Prelude.h"
#include "platform/native/ShareSheet.h"

namespace game {

/// The system's share sheet, and direct posts. Neither reports how it went.
struct ShareUtil {
    ShareUtil() = delete;

    static bool isSupported() { return ShareSheet::current().isSupported(); }
    static bool isNetworkSupported(SocialNetwork network) { return ShareSheet::current().isNetworkSupported(network); }

    /// `picture` holds the bytes of a PNG file, or none; an empty link is none.
    static void share(const std::string& text, ByteView picture = {}, const std::string& link = "") {
        ShareSheet::current().share(text, picture, link);
    }
    static void sharePost(const SocialPost& post, SocialNetwork network) { ShareSheet::current().post(post, network); }
};

}  // namespace game
