/*
 * Cuts file names out of addresses, picks the store page by platform and opens pages in the
 * browser.
 */
#include "game/phone/UrlUtil.h"

#include "game/VelquinSetting.h"
#include "game/ui/VelquinUi.h"
#include "orvel/util/OsUtil.h"
#include "platform/native/Desktop.h"

namespace game {

std::string UrlUtil::getFileName(std::string_view url) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned.
    return std::string(url.substr(url.rfind('/') + 1));
}

std::string UrlUtil::getFileNameWithoutExtension(std::string_view url) {
    const std::string file = getFileName(url);
    return file.substr(0, file.find('.'));
}

std::string UrlUtil::getStoreUrl() {
    const VelquinSetting& setting = VelquinSetting::current();
    return OsUtil::isIos() ? setting.appStorePage : setting.playStorePage;
}

void UrlUtil::open(const std::string& url) {
    if (!Desktop::current().openUrl(url)) VelquinUi::toast("このページはまだ用意されていません", 1.5);
}

}  // namespace game
