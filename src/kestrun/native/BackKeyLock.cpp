/*
 * Counts the holders in one shared number, so the back key comes back when the last one lets go;
 * each acquire needs exactly one release.
 */
#include "kestrun/native/BackKeyLock.h"

#include "orvel/core/BackKeyHandler.h"
#include "platform/core/Runtime.h"

namespace kestrun {
namespace {

struct BackKeyHolders {
    int count = 0;
};

}  // namespace

void BackKeyLock::acquire() {
    ++single<BackKeyHolders>().count;
    BackKeyHandler::setEnableBackKey(false);
}

void BackKeyLock::release() {
    if (--single<BackKeyHolders>().count == 0) BackKeyHandler::setEnableBackKey(true);
}

}  // namespace kestrun
