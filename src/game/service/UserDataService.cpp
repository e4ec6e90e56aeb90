#include "game/service/UserDataService.h"

#include "game/model/member/Member.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/save/FileIOUtil.h"
#include "game/model/stage/StageState.h"
#include "game/model/town/TownHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"

namespace game {

UserDataService& $userData() {
    return single<UserDataService>();
}

UserDataService::LoadResult UserDataService::load() {
    TownHelper::townMember();  // completes the new game, which a missing or very old save leaves standing
    Member::applyRestrict() = true;
    _isLoaded = true;

    int savedVersion = 0;
    const auto readRecord = [&](ByteView bytes) {
        DataReader reader(bytes);
        currentData().fromDataReader(reader);
        savedVersion = reader.version();
    };

    // A file that fails is moved away at once, or the next save would copy it over the sound backup.
    LoadResult failure = LoadResult::NEW_GAME;
    for (const std::string& file : {std::string(SAVE_FILE), FileIOUtil::backupName(SAVE_FILE)}) {
        if (FileIOUtil::loadFile(file, readRecord)) {
            // Saving a position stamps the current version on the file, so the rest has to be current too.
            if (savedVersion < DataWriter::SCHEMA_VERSION) save();
            return LoadResult::LOADED;
        }
        try {
            if (FileIOUtil::setAside(file)) failure = LoadResult::UNREADABLE;
        } catch (const IoError& error) {
            // Then nothing can be saved either, and the player is told so at the first try.
            Log::warning("{}", error.what());
            failure = LoadResult::UNREADABLE;
        }
    }
    return failure;
}

void UserDataService::save() {
    if (isSavingOff) return;
    UserData& record = currentData();
    record.playerPosition.enable = false;
    record.playerPosition.openedRooms.clear();
    record.needFullSave = true;  // until this one has succeeded
    // The follow-up of a clear shows the won run as the stage in play, but a save must not hold it.
    const StageStatePtr inPlay = record.currentStageState;
    if (inPlay && inPlay->isPaidOut) record.currentStageState = nullptr;
    const Bytes bytes = record.toByteArray();
    record.currentStageState = inPlay;
    if (FileIOUtil::saveOrTell([&] { FileIOUtil::saveByteArray(SAVE_FILE, bytes); })) record.needFullSave = false;
}

void UserDataService::savePlayerPosition(PlayerPosition position) {
    if (isSavingOff) return;
    if (!Files::exists(Files::stored(SAVE_FILE))) save();
    DataWriter head;
    head.writeItem(position);
    FileIOUtil::saveOrTell([&] { FileIOUtil::replaceHead(SAVE_FILE, head.getByteArray()); });
}

}  // namespace game
