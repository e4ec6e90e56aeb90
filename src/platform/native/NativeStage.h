#pragma once

#include <string>

#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"

namespace platform {

class StageText;

/// What the phone draws above the game. It lies on the stage, in the stage's units, and keeps itself topmost.
class NativeStage : public Owner {
public:
    NativeStage();

    static NativeStage& current() { return single<NativeStage>(); }

    /// A rectangle of the screen's pixels in the units of these layers.
    static Rectangle fromScreen(const Rectangle& pixels);

    /// The app's own: the splash image, text fields and web views.
    Sprite& views() const { return *_views; }
    /// Above them: dialogs and banners.
    Sprite& systemLayer() const { return *_systemLayer; }

    /// A line at the top of the screen that goes by itself and takes no touches. Those shown together take turns.
    void showBanner(const std::string& text);

    /// Where typing would go: the field with the focus, or else the topmost one that can be edited. May be null.
    StageText* keyboardTarget() const;

private:
    void stayOnTop();

    Ref<Sprite> _root = make<Sprite>();
    Ref<Sprite> _views = make<Sprite>();
    Ref<Sprite> _systemLayer = make<Sprite>();
    double _bannersEndAt = 0;
};

}  // namespace platform
