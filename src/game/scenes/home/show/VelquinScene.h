#pragma once

#include <string>

#include "game/model/member/Member.h"
#include "game/scenes/RpgVelquinBaseScene.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace game {

/// A scene on which the slot and the result of a new creature can play.
class VelquinScene : public RpgVelquinBaseScene {
public:
    // A scene that plays the show overrides both.
    virtual Image* shingBallImage() const;
    virtual Image* normalBallImage() const;

    /// Where the slot's figures stand, 12 pixels square, and how large the one that it lands on is drawn.
    static constexpr Point FIGURE_CENTRE{160, 209};
    static constexpr double LANDED_SCALE = 10;

    /// The name over the ball, still transparent, and the empty field for the job below the landed figure.
    void addNameText(const std::string& name);
    void showNameText();
    /// Until a tap anywhere.
    virtual Future<> waitTouch();

    /// For the slot's figures. The subclass makes it.
    Ref<Sprite> charaContainer;
    Ref<TextField> jobTextField;
    Ref<TextField> nameTextField;
    /// The figure that the slot put up last.
    Ref<Image> lastCharaImage;
    /// The creature that the show presents.
    MemberPtr result;

protected:
    /// Adds the show's font and sounds, but for its drum roll, to the scene's queue.
    void enqueueShowAssets();
    Future<> wait(double seconds) const;
};

}  // namespace game
