// Whatever a save file holds, it is refused or gives a record that can be looked at, saved and read again.

#include <cstdlib>

#include "Seeding.h"
#include "game/model/record/UserData.h"
#include "game/model/save/DataReader.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "support/rules/FilledRecord.h"
#include "support/rules/TestMaster.h"

using namespace game;

namespace {

const Bytes& soundSave() {
    static Runtime* const runtime = new Runtime;  // for as long as the process
    static const Bytes save = [] {
        runtime->clock().set(0);
        useTestMaster();
        fillRecord(2);
        return UserData::current().toByteArray();
    }();
    return save;
}

UserData readRecord(ByteView bytes) {
    DataReader reader(bytes);
    return UserData().fromDataReader(reader);
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned random) {
    return seedOrMutate(soundSave(), data, size, maxSize, random);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    soundSave();
    const LogCapture warnings;
    UserData record;
    try {
        record = readRecord({data, size});
    } catch (const FormatError&) {
        return 0;
    }
    record.hasItemNum();
    record.getNextSupporter();
    record.getBattleSpeedFactor();
    record.getNeedStaminaTime(20);

    const Bytes saved = record.toByteArray();
    if (readRecord(saved).toByteArray() != saved) std::abort();
    return 0;
}
