#include "kestrun/file/Directories.h"

#include "kestrun/PlatformLink.h"
#include "orvel/util/OsUtil.h"

namespace kestrun {
namespace {

/// Only on iOS does an app have the user directory to itself.
FilePath appHome() {
    if (OsUtil::isIos()) return Files::userDirectory();
    return Files::userDirectory() / "jp.co.zorvek" / PlatformLink::current().setting.id;
}

}  // namespace

FilePath Directories::documentsDirectory() {
    return (OsUtil::isIos() ? Files::userDirectory() : Files::storageDirectory()) / "Documents";
}

FilePath Directories::cachesDirectory() {
    return appHome() / "Library" / "Caches";
}

FilePath Directories::tmpDirectory() {
    return appHome() / "tmp";
}

}  // namespace kestrun
