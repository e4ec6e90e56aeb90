#pragma once

#include "orvel/wobbix/model/Application.h"
#include "orvel/wobbix/model/Login.h"

namespace orvel {

/// What the platform client remembers between runs: one item of the encrypted store for each server.
class WobbixConfig {
public:
    static constexpr int CURRENT_VERSION = 1;

    /// Loads the stored item; one that cannot be read counts as empty.
    WobbixConfig(std::string appId, std::string appSpotUrl);

    std::string storeItemName() const { return "Orvel" + appSpotUrl; }
    /// When the disk refuses, the values last only for this run.
    void save() const;
    /// Saves new tokens, if there are any. Each that comes empty is inherited from the stored ones.
    void storeTokens(std::optional<AppTokens> tokens);
    void dropTokens();
    /// Shows no secret.
    std::string toString() const;

    int version = CURRENT_VERSION;
    std::string appId;
    std::string appSpotUrl;
    std::optional<AppTokens> appTokens;
    std::optional<Application> application;
    std::optional<Person> user;
    std::string pushToken;
    /// By name.
    std::optional<std::map<std::string, AuthProvider>> authProviders;
    bool needRefreshAppTokens = false;

private:
    void load(ByteView item);
};

}  // namespace orvel
