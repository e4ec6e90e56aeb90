#include "game/service/UserDataService.h"

#include "game/model/member/Member.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/save/FileIOUtil.h"
#include "game/model/stage/StageState.h"
#include "game/model/town/TownHelper.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"

namespace game {

UserDataService& $userData() {
    return single<UserDataService>();
}

int UserDataService::readSaveFile(ByteView bytes, UserData& record) {
    DataReader reader(bytes);
    UserData draft = record;
    draft.read(reader);
    if (reader.bytesAvailable() > 0)
        throw FormatError(fmt::format("{} bytes go on after the record", reader.bytesAvailable()));
    record = std::move(draft);
    return reader.version();
}

UserDataService::LoadResult UserDataService::load() {
    TownHelper::townMember();  // completes the new game, which a missing or very old save leaves standing
    Member::applyRestrict() = true;
    _isLoaded = true;
    _keptSaves.clear();

    int savedVersion = 0;
    bool isNewer = false;
    // A save that is gone although one got through is lost as much as a damaged one, with nothing to keep.
    bool hasFailed = FileIOUtil::isMissing(SAVE_FILE);
    for (const std::string& file : {std::string(SAVE_FILE), FileIOUtil::backupName(SAVE_FILE)}) {
        // The live record takes the file only once it has passed every check.
        UserData candidate;
        const auto readRecord = [&](ByteView bytes) {
            candidate = currentData();
            // A version that its own save wrote is no damage.
            isNewer = bytes.size() >= 4 && ByteReader(bytes).readInt() > DataWriter::SCHEMA_VERSION &&
                      FileIOUtil::isKnown(Files::storageDirectory(), file, bytes);
            savedVersion = readSaveFile(bytes, candidate);
        };
        if (const std::optional<Bytes> bytes = FileIOUtil::loadFile(file, readRecord)) {
            currentData() = std::move(candidate);
            // The backup takes the place of a save that is gone or was moved aside, damaged, so that the next save
            // keeps it as its backup.
            if (!Files::exists(Files::stored(SAVE_FILE))) FileIOUtil::putBack(SAVE_FILE, *bytes);
            // Saving a position stamps the current version on the file, so the rest has to be current too.
            if (savedVersion < DataWriter::SCHEMA_VERSION) save();
            return hasFailed ? LoadResult::FROM_BACKUP : LoadResult::LOADED;
        }
        // The game that wrote it will want it back as it is, and the file before it too.
        if (isNewer) {
            _keptSaves = {file};
            return LoadResult::NEWER;
        }
        try {
            std::string keptAs = FileIOUtil::setAside(file);
            if (keptAs.empty()) continue;
            _keptSaves.push_back(std::move(keptAs));
        } catch (const IoError& error) {
            // Then nothing can be saved either, and the player is told so at the first try.
            Log::warning("{}", error.what());
            _keptSaves.push_back(file);
        }
        hasFailed = true;
    }
    return hasFailed ? LoadResult::UNREADABLE : LoadResult::NEW_GAME;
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
    DataWriter head;
    head.writeItem(position);
    bool isReplaced = false;
    const auto replace = [&] {
        return FileIOUtil::saveOrTell([&] { isReplaced = FileIOUtil::replaceHead(SAVE_FILE, head.getByteArray()); });
    };
    // Without a sound save to rewrite, the whole record goes to the disk first.
    if (replace() && !isReplaced) {
        save();
        replace();
    }
}

}  // namespace game
