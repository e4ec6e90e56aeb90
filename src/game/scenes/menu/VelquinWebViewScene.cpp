/*
 * Lays a native web view between the header and the footer and loads the page into it. The web
 * view has to be removed explicitly, which happens on the return button or, failing that, in
 * finalize().
 */
#include "game/scenes/menu/VelquinWebViewScene.h"

#include "game/display/DravoniFadeTransition.h"
#include "game/ui/Ui.h"
#include "game/view/ui/Headers.h"

namespace game {

void VelquinWebViewScene::initialize() {
    constexpr int HEADER_HEIGHT = HintHeaderView::HEIGHT, FOOTER_HEIGHT = ReturnButtonFooter::HEIGHT;
    const Rectangle area = ScreenResolutionUtil::drawableArea();
    const double top = area.y + HEADER_HEIGHT + ScreenResolutionUtil::offsetY();
    const double height = area.height - HEADER_HEIGHT - FOOTER_HEIGHT;
    // The web view is placed in viewport pixels: a viewport 640 wide over a stage of 320 gives 2.
    const double scale = $o()->gpu()->viewport().width / $o()->gpu()->stageWidth();
    _webView = make<XStageWebView>(Rectangle{area.x * scale, top * scale, area.width * scale, height * scale});
    _webView->loadURL(_url);

    addChild(make<HintHeaderView>(_title));
    const auto footer = $(make<ReturnButtonFooter>()).y(ScreenResolutionUtil::bottomY() - FOOTER_HEIGHT).addTo(this);
    footer->ReturnButton_->sigPush.add(this, &VelquinWebViewScene::onReturn);
}

void VelquinWebViewScene::onReturn() {
    if (!_webView) return;
    removeWebView();  // It would lie above the fade.
    $o()->container()->popScene(make<DravoniFadeTransition>(0.3, 0.1, 0.2));
}

// The member is cleared first, so a later call from finalize() does nothing and onReturn() ignores
// a second push.
void VelquinWebViewScene::removeWebView() {
    if (const auto webView = std::exchange(_webView, nullptr)) webView->remove();
}

}  // namespace game
