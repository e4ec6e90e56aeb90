#pragma once

#include "orvel/wobbix/rpc/WobbixRpc.h"

namespace orvel {

/// A service that posts to a social network on the player's behalf. An empty `media` is none.
class SocialRpc : public WobbixRpc {
protected:
    Future<Json> postMessage(const char* plainMethod, const char* mediaMethod, const std::string& message,
                             const std::string& media);
};

class TwitterRpc : public SocialRpc {
public:
    std::string name() const override { return "twitter"; }
    Future<Json> updateStatus(const std::string& message, const std::string& media = "");
};

class FacebookRpc : public SocialRpc {
public:
    std::string name() const override { return "facebookGraph"; }
    Future<Json> publishMessage(const std::string& message, const std::string& media = "");
};

class MixiRpc : public SocialRpc {
public:
    std::string name() const override { return "mixiGraph"; }
    Future<Json> postMixiVoice(const std::string& message, const std::string& media = "");
};

}  // namespace orvel
