/*
 * Lays out the message and both sets of buttons on one row, where they overlap until the scene
 * removes one set. It connects no handlers; the scene does that through the public fields.
 */
#include "game/scenes/share/ShareMemberSceneView.h"

#include "game/ui/Ui.h"
#include "orvel/util/OsUtil.h"

namespace game {

ShareMemberSceneView::ShareMemberSceneView() {
    // Shared by the two buttons that open the system's sheet.
    const TexturePtr systemIcon =
        OsUtil::isIos() ? Atlas_component_new::icon_share_ios0000() : Atlas_component_new::icon_share_android0000();
    const auto addNetworkButton = [this](const std::string& label, TexturePtr icon, double x) {
        const auto button =
            $(make<TextButton>(ButtonFace::GRAY, label, 95, ButtonOk::HEIGHT, 10)).pos(x, ROW_Y).addTo(this);
        button->addIcon(std::move(icon), 20);
        return button;
    };

    tfMessage = $label("シェアしますか？", 320, 20, 12).center().middle().y(345).addTo(this);
    ButtonCancel_ = $(make<ButtonCancel>()).pos(19.425, ROW_Y).addTo(this);
    ShareButton2_ = $(make<ButtonOk>("シェアする")).pos(171.175, ROW_Y).addTo(this);
    ShareButton2_->addIcon(systemIcon, 20);
    // The network icons require Atlas_menu to be loaded before the view is made.
    ShareFacebookButton_ = addNetworkButton("Facebook", Atlas_menu::platform_icon_facebook0000(), 8.675);
    ShareTwitterButton_ = addNetworkButton("Twitter", Atlas_menu::platform_icon_twitter0000(), 109.975);
    ShareOtherButton_ = addNetworkButton("それ以外", systemIcon, 211.5);
}

}  // namespace game
