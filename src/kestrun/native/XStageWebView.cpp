/*
 * Ties a busy icon to the loading signals of the web view: a location change puts it on the stage,
 * completion or an error takes it off. Without an icon both steps do nothing.
 */
#include "kestrun/native/XStageWebView.h"

#include "platform/display/Stage.h"

namespace kestrun {

XStageWebView::XStageWebView(const Rectangle& viewPort) {
    attach();
    setViewPort(viewPort);
    sigLocationChanging.add(this, &XStageWebView::showConnectioningIcon);
    sigComplete.add(this, &XStageWebView::hideConnectioningIcon);
    sigError.add(this, &XStageWebView::hideConnectioningIcon);
}

void XStageWebView::setConnectioningIcon(DisplayObject* icon, double x, double y) {
    // The old icon must leave the stage while it is still referenced here; after the exchange
    // nothing in this class could take it off.
    hideConnectioningIcon();
    _icon = icon;
    _icon->setPosition(x, y);
}

void XStageWebView::showConnectioningIcon() {
    // Both loadURL and the location signal come here for one page, and the check keeps the icon
    // from being added twice.
    if (_icon && !_icon->isOnStage()) Stage::current().addChild(_icon);
}

void XStageWebView::hideConnectioningIcon() {
    if (_icon) _icon->removeFromParent();
}

void XStageWebView::loadURL(const std::string& url) {
    showConnectioningIcon();
    StageWebView::loadURL(url);
}

void XStageWebView::remove() {
    if (parent()) dispose();
    // A page that is still loading would otherwise leave its icon behind.
    hideConnectioningIcon();
}

}  // namespace kestrun
