#pragma once

#include "orvel/Prelude.h"

namespace orvel {

/// One advert in the strip at the bottom of the screen.
class AdBanner : public Object {
public:
    static constexpr double BANNER_HEIGHT = 50;

    /// Loads it first when needed; the outcome comes through the signals.
    virtual void show() = 0;
    virtual void hide() = 0;
    /// Asks for a new advert. False when the banner has to be replaced for that.
    virtual bool refresh() = 0;
    virtual void dispose() = 0;

    Signal<AdBanner*> sigSuccessReceiving;
    Signal<AdBanner*> sigFailureReceiving;
    /// One that was received earlier is visible again.
    Signal<> sigReshowBanner;
};

}  // namespace orvel
