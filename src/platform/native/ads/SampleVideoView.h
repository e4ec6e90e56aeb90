#pragma once

#include "platform/display/Sprite.h"

namespace platform {

class TextField;

/// Takes a reward video's place: a labelled countdown over the whole screen. It removes itself when it is over.
class SampleVideoView : public Sprite {
public:
    static constexpr double SECONDS = 5;

    SampleVideoView();

    /// What the close button and the back key do.
    void close();

    /// It has run to its end; sigClosed follows.
    Signal<> sigWatched;
    Signal<> sigClosed;

protected:
    void passTime(double seconds) override;

private:
    void addCaption(const std::string& text, double y, double size, std::uint32_t color);
    void addCloseButton();
    void showProgress();

    Ref<Sprite> _content = make<Sprite>();
    Ref<TextField> _countdown;
    Ref<DisplayObject> _progressBar;
    double _elapsed = 0;
};

}  // namespace platform
