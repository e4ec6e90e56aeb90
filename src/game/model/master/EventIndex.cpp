/*
 * Turns the event index, a JSON list of two objects, into maps searched by event file and by enemy
 * id. EventIndex::parse walks the treasures first and the enemies second, and leaves each file's
 * treasures to parseTreasureIndex, which sorts them by the kind of key. A failure on the way comes
 * out as a FormatError that names the entry being read.
 */
#include "game/model/master/EventIndex.h"

#include "game/model/event/Treasure.h"
#include "game/model/master/MasterJson.h"
#include "platform/core/Error.h"
#include "platform/core/Json.h"

namespace game {

namespace {

TreasureContent parseTreasureContent(const Json& kindAndValue) {
    TreasureContent content{.treasureType = toMasterCell(kindAndValue.at(0)).toInt()};
    const MasterCell value = toMasterCell(kindAndValue.at(1));
    if (content.treasureType == Treasure::TYPE_ITEM) {
        content.item = value.toText();
    } else {
        content.amount = value.toInt();
    }
    return content;
}

// Besides "rel", a key is a treasure's id, or -1 minus a global flag.
TreasureIndex parseTreasureIndex(const Json& file) {
    TreasureIndex index;
    for (const auto& [key, value] : file.items()) {
        const int number = MasterCell(key).toInt();
        // The name has to be tested before the number: "rel" is no number, so toInt makes it 0,
        // which would pass for treasure id 0.
        if (key == "rel") {
            value.get_to(index.rel);
        } else if (number >= 0) {
            index.treasures[number] = parseTreasureContent(value);
        } else {
            // Key -1 stands for flag 0 and key -8 for flag 7, since -1 - (-8) = 7.
            for (const Json& gift : requireList(value))
                index.flagGifts[-1 - number].push_back(parseTreasureContent(gift));
        }
    }
    return index;
}

}  // namespace

EventIndex EventIndex::parse(const Json& index) {
    EventIndex parsed;
    // Declared outside the try block so that the handler can still name the entry.
    std::string place = "the outer list";
    try {
        const Json& treasures = index.at(0);
        const Json& enemies = index.at(1);
        for (const auto& [file, fileTreasures] : treasures.items()) {
            place = file;
            parsed.treasureBoxIndecies[file] = parseTreasureIndex(fileTreasures);
        }
        for (const auto& [enemyId, files] : enemies.items()) {
            place = "enemy " + enemyId;
            files.get_to(parsed.enemyIndecies[MasterCell(enemyId).toInt()]);
        }
    } catch (const std::exception& error) {
        throw FormatError(fmt::format("_master/eventIndex.json: {}: {}", place, error.what()));
    }
    return parsed;
}

}  // namespace game
