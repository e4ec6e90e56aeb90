/*
 * Declares the scene that shows a creature's card and shares it, with one post path for the
 * networks and another for the share sheet.
 */
#pragma once

#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/scenes/SceneData.h"
#include "game/scenes/share/ShareMemberDisplayObject.h"
#include "game/scenes/share/ShareMemberSceneView.h"
#include "platform/native/ShareSheet.h"

namespace game {

/// Shows a creature's card, and shares a picture of it.
class ShareMemberScene : public RpgVelquinBaseScene {
public:
    explicit ShareMemberScene(ShareMemberData data) : _data(std::move(data)) {}

    // Depends on the data alone, so it can be called without a scene.
    static std::string createShareText(const ShareMemberData& data);

    bool globalTabVisible() const override { return false; }
    bool globalBgVisible() const override { return true; }
    Ref<ISceneTransition> defaultBackTransition() const override;
    Future<> load() override;
    void initialize() override;
    void finalize() override;

private:
    void offerNetworks();
    void offerShareSheet();
    void shareTwitter();
    void shareFacebook();
    void shareOther();
    void post(SocialNetwork network, const std::string& text, const std::string& link);
    /// As a PNG file.
    Bytes captureCard() const;

    // Kept for the life of the scene, because the texts are composed only when a button is pushed.
    ShareMemberData _data;
    // This and the card are set in initialize, and are null before it.
    Ref<ShareMemberSceneView> _view;
    Ref<ShareMemberDisplayObject> _card;
};

}  // namespace game
