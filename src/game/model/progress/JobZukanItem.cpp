/*
 * Reads and writes one picture book entry field by field, in an order that both methods must
 * share.
 */
#include "game/model/progress/JobZukanItem.h"

#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"

namespace game {

void JobZukanItem::read(DataReader& reader) {
    jobId = reader.readInt();
    gotNum = reader.readInt();
    isView = reader.readBoolean();
    foundName = reader.readBoolean();
    // Saves before version 37 lack this flag; reading it there would swallow the bytes that
    // follow.
    if (reader.version() >= 37) doneEvolution = reader.readBoolean();
}

void JobZukanItem::write(DataWriter& writer) const {
    writer.writeInt(jobId);
    writer.writeInt(gotNum);
    writer.writeBoolean(isView);
    writer.writeBoolean(foundName);
    writer.writeBoolean(doneEvolution);
}

}  // namespace game
