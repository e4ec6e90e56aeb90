#pragma once

#include <string>

#include "game/model/event/JsonFields.h"

namespace game {

class DataReader;
class DataWriter;
class ItemInfo;

/// A treasure placed on a map.
struct Treasure {
    static constexpr int TYPE_ITEM = 0;
    static constexpr int TYPE_MONEY = 1;
    static constexpr int TYPE_CRYSTAL = 2;

    static constexpr int PICT_CHEST = 0;
    static constexpr int PICT_HIDDEN = 1;
    static constexpr int PICT_SPARKLE = 2;
    static constexpr int PICT_BOX = 3;
    static constexpr int PICT_OWN = 4;  // the picture that `imageId` names

    int id = 0;  // unique in its event file
    int x = 0;
    int y = 0;
    int treasureType = TYPE_ITEM;
    std::string item;  // a reference name
    int money = 0;
    int crystal = 0;
    int pictType = PICT_CHEST;
    int imageId = 0;
    std::string imageDirection;
    bool imageFixed = true;
    bool imageAnimation = false;
    JSON_FIELDS(id, x, y, treasureType, item, money, crystal, pictType, imageId, imageDirection, imageFixed,
                imageAnimation)

    bool isItem() const { return treasureType == TYPE_ITEM; }
    bool isMoney() const { return treasureType == TYPE_MONEY; }
    bool isCrystal() const { return treasureType == TYPE_CRYSTAL; }
    /// Null for money, for crystals and for an item that the master data lack.
    const ItemInfo* getItem() const;

    /// The saved form, which leaves the picture out.
    void read(DataReader& reader);
    void write(DataWriter& writer) const;
};

}  // namespace game
