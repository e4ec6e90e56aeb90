#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/model/Prelude.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonFwd.h"

namespace game {

/// One change of the player's crystals, as the server keeps it.
class History {
public:
    using Data = std::map<std::string, std::string>;

    // The history service stamps these three when the record is put.
    int currentCrystal = 0;
    int currentGold = 0;
    Millis created = 0;

    Data data;  ///< the details of a spending

    // Only records that come back from the server have these two.
    std::optional<Millis> uploaded;
    std::optional<std::string> keyString;

    virtual ~History() = default;

    /// Both are empty for a record of an unknown kind.
    virtual std::string getTitle() const { return {}; }
    virtual std::string getDetail() const { return {}; }

    /// The form that is queued and sent, with the kind's tag under "@c".
    virtual Json toJson() const;
    /// Takes over the keys of a record from the server.
    virtual void readJson(const Json& object);
    /// A record of the kind that the tag names; null for an unknown tag.
    static std::shared_ptr<History> parse(const Json& object);
};

}  // namespace game
