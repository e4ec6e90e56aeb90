/*
 * Decides whether storage is running out and, if so, shows an alert worded for the platform. A
 * figure of -1 means unknown and does not count as low, so systems other than Android and iOS get
 * no alert.
 */
#include "kestrun/device/StatfsUtil.h"

#include "kestrun/native/NativeUi.h"
#include "orvel/util/OsUtil.h"
#include "platform/io/Files.h"

namespace kestrun {
namespace {

constexpr std::int64_t MEGABYTE = 1024 * 1024;
constexpr int ANDROID_LOW_MEGABYTES = 150;
constexpr std::int64_t IOS_ENOUGH_BYTES = 300 * MEGABYTE;

}  // namespace

int StatFs::getAvailableInternalMemory() {
    const std::int64_t bytes = OsUtil::isAndroid() ? Files::freeSpace() : -1;
    return bytes < 0 ? -1 : saturateInt32(bytes / MEGABYTE);
}

bool StatfsUtil::isLowCapacity() {
    if (OsUtil::isAndroid()) {
        const int megabytes = StatFs::getAvailableInternalMemory();
        // Whole megabytes are compared and the limit is included, so 150.9 MB is cut to 150 and
        // counts as low.
        return megabytes != -1 && megabytes <= ANDROID_LOW_MEGABYTES;
    }
    const std::int64_t bytes = OsUtil::isIos() ? Files::freeSpace() : -1;
    // Bytes are compared here and the limit is excluded: exactly 300 MB is enough.
    return bytes >= 0 && bytes < IOS_ENOUGH_BYTES;
}

void StatfsUtil::alertLowCapacity() {
    if (!isLowCapacity()) return;
    if (OsUtil::isAndroid()) {
        NativeUi::showAlert("内部メモリ不足",
                            "端末内部メモリ（システムメモリ）の残量が少なくなっています。"
                            "この状態で動作させると、アプリが突然終了したり、起動できなくなったりすることあります。"
                            "不要なアプリを削除したり、SDカードに移したりして容量を確保してください。");
    } else {
        NativeUi::showAlert("容量不足",
                            "ストレージの使用可能領域が少なくなっています。"
                            "この状態で動作させると、アプリが突然終了したり、起動できなくなったりすることあります。"
                            "不要なアプリを削除したり、写真などのデータを削除したりして容量を確保してください。");
    }
}

}  // namespace kestrun
