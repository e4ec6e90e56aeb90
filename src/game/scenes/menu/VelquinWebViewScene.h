#pragma once

#include "game/scenes/RpgVelquinBaseScene.h"
#include "kestrun/native/XStageWebView.h"

namespace game {

/// One web page between a title and a return button.
class VelquinWebViewScene : public RpgVelquinBaseScene {
public:
    VelquinWebViewScene(std::string title, std::string url) : _title(std::move(title)), _url(std::move(url)) {}

    bool globalTabVisible() const override { return false; }
    void initialize() override;
    void finalize() override { removeWebView(); }

private:
    void onReturn();
    void removeWebView();

    std::string _title;
    std::string _url;
    Ref<XStageWebView> _webView;
};

}  // namespace game
