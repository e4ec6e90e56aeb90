/*
 * Declares the record of crystals gained, which History::parse creates when it meets the tag.
 */
#pragma once

#include "game/model/history/History.h"

namespace game {

class HistoryGetCrystal : public History {
public:
    // Written by toJson and compared by parse, so changing it makes stored records unreadable.
    static constexpr const char* TAG = ".VHistoryGetCrystal";

    int crystal = 0;
    std::string cause;

    static HistoryGetCrystal create(int crystal, std::string cause = {});

    std::string getTitle() const override;
    std::string getDetail() const override;
    Json toJson() const override;
    void readJson(const Json& object) override;
};

}  // namespace game
