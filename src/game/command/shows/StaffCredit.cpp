/*
 * Draws staff credits over a scene, one numbered page at a time, with a closing logo after them.
 * show turns the number into either a sprite built from a fixed table or the logo, and its future
 * only times how long the caller waits. Earlier pages stay children of the scene, so each new page
 * or the logo hides them first.
 */
#include "game/command/shows/StaffCredit.h"

#include "game/ui/Ui.h"
#include "orvel/assets/OAssetManager.h"

namespace game {
namespace {

struct CreditPage {
    const char* role;
    double roleY;
    // Further names follow at steps of pitch, so a page with one name can leave the pitch at 0.
    double firstNameY;
    double pitch;
    std::vector<const char*> names;
};

const CreditPage CREDIT_PAGES[StaffCredit::LAST_PAGE] = {
    {"企画・ゲームデザイン", 182.35, 210.85, 0, {"ルザヴ"}},
    {"プログラム", 179.35, 203.85, 20.525, {"ぺけろん", "メタルぴるけ"}},
    {"グラフィック", 182.35, 210.85, 0, {"スザク"}},
    {"マップ・イベント作成", 179.35, 203.85, 20.525, {"クロエ", "ゲンブ（いま向かっています）"}},
    {"サウンド", 182.35, 210.85, 0, {"セイリュウとその子どもたち"}},
    {"テストプレイ",
     91.375,
     115.875,
     21.43,
     {"サーバン", "ビャッコ", "ゆるべぴるけ（見学）", "バイオニックタマ", "シュトラッパ", "ケーウの町のみなさん",
      "モンスティルのみなさん", "名前をもらったヒトガタたち", "名前を待っていたヒトガタ", "そして、あなた"}},
};

constexpr double FLICKER_SECONDS = 0.03;

/// Covers the scene in a colour, which then clears.
Future<> emergeFrom(Scene& scene, std::uint32_t color, double seconds) {
    const auto cover = $(ScreenResolutionUtil::createScreenSizeQuad(color)).untouchable().addTo(&scene);
    return scene.juggler()->otween(cover, seconds, Easing::EASE_IN).alpha(0).play();
}

/// They stay on the scene, but would show through whatever comes next.
void hideEarlierPages(const Scene& scene) {
    for (const auto& child : scene.children())
        if (as<StaffCredit>(child)) child->setVisible(false);
}

Future<> showClosingLogo(Scene& scene) {
    scene.assets()->enqueue("img/ending_logo2.png");
    co_await scene.assets()->loadQueueAsync();

    // Hidden only once the logo has loaded, so the last page stays in view during the wait.
    hideEarlierPages(scene);
    const Rectangle area = ScreenResolutionUtil::drawableArea();
    const auto logo = $t(scene.assets()->neededTexture("ending_logo2")).untouchable().addTo(&scene);
    $(logo).centerX(area.width).centerY(area.height, area.y - 10);
    scene.juggler()->otween(logo, FLICKER_SECONDS).alpha(0.9).pingPong().play();
    co_await emergeFrom(scene, 0xFFFFFF, 1.8);
    co_await scene.juggler()->delay(6);
}

}  // namespace

StaffCredit::StaffCredit(int page) {
    // Pages count from 1, the table from 0. The number isn't checked here: show lets only 1 to
    // LAST_PAGE through.
    const CreditPage& credit = CREDIT_PAGES[page - 1];
    const auto addLine = [this](const char* text, double y, std::uint32_t color) {
        $($label(text, 318.975, 28, 12).center().color(color).addTo(this)).pos(-0.5, y);
    };
    // A dark band, so that the lines can be read over any map.
    const double bottom = credit.firstNameY + credit.pitch * (std::ssize(credit.names) - 1) + 28;
    // The band runs from 12 above the role down to bottom. With two names, bottom is 203.85 +
    // 20.525 + 28 = 252.375, so the band starts at 167.35 and is 85.025 high.
    $quad(320, bottom - credit.roleY + 12, 0x000000).alpha(0.6).y(credit.roleY - 12).addTo(this);
    addLine(credit.role, credit.roleY, UiColors::STRONG_TEXT_COLOR);
    for (int line = 0; const char* name : credit.names)
        addLine(name, credit.firstNameY + credit.pitch * line++, 0xFFFFFF);
    setTouchable(false);
}

Future<> StaffCredit::show(Scene& scene, int number) {
    if (number == CLOSING_LOGO) return showClosingLogo(scene);
    if (number < 1 || number > LAST_PAGE) return {};

    hideEarlierPages(scene);
    const auto page = scene.addChild(make<StaffCredit>(number));
    // Neither the fade nor the flicker is waited for; the delay below alone decides when the page
    // is done.
    emergeFrom(scene, 0x000000, 1);
    scene.juggler()->otween(page, FLICKER_SECONDS).alpha(0.85).pingPong(333).play();
    return scene.juggler()->delay(number == LAST_PAGE ? 4.5 : 3);
}

}  // namespace game
