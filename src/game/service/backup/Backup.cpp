/*
 * Writes the player record and then the name history into one block, and reads them back in that
 * same order.
 */
#include "game/service/backup/Backup.h"

#include "game/model/record/UserData.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/util/PlayerMessages.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "kestrun/device/DeviceUtil.h"
#include "platform/net/Url.h"

namespace game {

Bytes Backup::write() {
    DataWriter writer;
    writer.writeItem(UserData::current());
    writer.writeItem(DiagnoseService::current().getAlreadyInputNames());
    return std::move(writer).getByteArray();
}

HttpHeaders Backup::headers() {
    // Encoded because a name may hold characters that a header cannot carry.
    return {{"X-USER-NAME", percentEncode(UserData::current().heroName)},
            {"X-DEVICE-NAME", percentEncode(DeviceUtil::getName())}};
}

void Backup::restore(ByteView bytes) {
    DataReader reader(bytes);
    // The draft takes the bytes, so a read that throws leaves the live record in place; it is
    // replaced last, after the names.
    UserData draft = UserData::current();
    draft.read(reader);
    // A block that ends after the record leaves the name history as it is.
    if (reader.bytesAvailable() > 0) DiagnoseService::current().saveInputNames(reader.read<InputNames>());
    UserData::replace(std::move(draft));
}

void Backup::announce(const std::string& message) {
    constexpr double SECONDS = 3;
    PlayerMessages::current().sigToast.dispatch(message, SECONDS);
}

}  // namespace game
