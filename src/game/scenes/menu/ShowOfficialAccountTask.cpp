/*
 * Builds a fixed window of link buttons under two network headings and hands it to the base task
 * as the object to show. The addresses are read from the current settings when the window is
 * constructed, and a push opens the one that its button holds.
 */
#include "game/scenes/menu/ShowOfficialAccountTask.h"

#include "game/VelquinSetting.h"
#include "game/phone/UrlUtil.h"
#include "game/ui/Ui.h"
#include "game/view/ui/Cells.h"

namespace game {
namespace {

class OfficialAccountWindowView : public FramedWindow {
public:
    OfficialAccountWindowView() : FramedWindow(290, 330) {
        const OfficialPages& pages = VelquinSetting::current().officialPages;
        addNetwork("Twitter", Atlas_menu::platform_icon_twitter0000(), 3.5);
        // Links under one heading stand 46 apart; the last one ends at 276 + 32 = 308, inside the
        // window's 330.
        addLink("ミョルネ勇者 開発室アカウント", pages.twitterMyorune, 44);
        addLink("クラゲぴるけ アカウント", pages.twitterCompanion, 90);
        addLink("ぺけろん アカウント", pages.twitterPekeron, 136);
        addNetwork("Facebookページ", Atlas_menu::platform_icon_facebook0000(), 188);
        addLink("ミョルネ勇者 公式ページ", pages.facebookMyorune, 230);
        addLink("ぺけろん 公式ページ", pages.facebookPekeron, 276);
    }

private:
    void addNetwork(const char* name, TexturePtr icon, double y) {
        constexpr double BAND_HEIGHT = 26;
        $strip(width(), y, BAND_HEIGHT).addTo(this);
        $icon(std::move(icon), 18).pos(PADDING, y + 4).addTo(this);
        $label(name, 200, BAND_HEIGHT, 12).color(UiColors::CAPTION).middle().pos(36, y).addTo(this);
    }

    // The handler captures its own copy of the address, so it does not rely on the settings object
    // later.
    void addLink(const char* label, const std::string& url, double y) {
        $(make<TextButton>(ButtonFace::GRAY, label, 250, 32))
            .pos(20, y)
            .onPush([url] { UrlUtil::open(url); })
            .addTo(this);
    }
};

}  // namespace

ShowOfficialAccountTask::ShowOfficialAccountTask(DisplayObjectContainer* container)
    : ShowDisplayObjectTask(Ref<DisplayObject>(make<OfficialAccountWindowView>()), container) {
    hideToBottom = false;
}

}  // namespace game
