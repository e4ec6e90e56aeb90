#pragma once

#include <optional>
#include <vector>
#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/anim/Easing.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"

namespace game {

/// The objects that a modal step has put on the screen, and the ways in which they come and go, on the root clock.
/// Await a motion to go on after it; drop its future to go on at once.
class ModalFrame {
public:
    /// Below the bottom edge of every screen.
    static constexpr double BELOW_SCREEN = 536;

    struct Entry {
        std::optional<double> x;  ///< centred unless given
        std::optional<double> from;
        std::optional<double> to;
        double seconds = 0.3;
        Easing easing = Easing::EASE_OUT;
        /// Untouchable until it has come to rest.
        bool locked = false;
        /// Covered from taps until it has stood still for SETTLE_SECONDS, while the back key reaches it: for what comes
        /// in under a finger that has been tapping on through a show.
        bool settles = false;
    };

    struct Exit {
        std::optional<double> to;
        double seconds = 0.2;
        Easing easing = Easing::EASE_IN;
    };

    enum class Cover { DRAWABLE_AREA, WHOLE_SCREEN };

    /// Null stands for the top layer.
    explicit ModalFrame(DisplayObjectContainer* container);
    ~ModalFrame();
    ModalFrame(const ModalFrame&) = delete;
    ModalFrame& operator=(const ModalFrame&) = delete;

    /// A card opened from a popup stands in its place: the popup that darkened the screen last is hidden until the
    /// card has gone, so that one window and one backdrop show at a time. The popup stays open meanwhile.
    static void giveWayTo(const Future<>& card);

    DisplayObjectContainer* container() const { return _container; }
    /// The backdrop that was added last, or null.
    Quad* backdrop() const { return _backdrop; }

    /// Black, and taking every touch that misses what comes after it, also while it is transparent.
    Ref<Quad> addBackdrop(double alpha = 0, Cover cover = Cover::DRAWABLE_AREA);
    Future<> fadeInBackdrop(double alpha = 0.7, double seconds = 0.3, Cover cover = Cover::DRAWABLE_AREA);
    /// Does not wait when there is none.
    Future<> fadeOutBackdrop(double seconds = 0.2, Easing easing = Easing::LINEAR);

    /// Adds an object above the others, where it stands.
    template <class T>
    Ref<T> show(Ref<T> object) {
        adopt(object);
        return object;
    }

    /// Shows a window, by default from just above the screen to the middle of the drawable area.
    Future<> dropIn(DisplayObject* window, const Entry& entry);
    Future<> dropIn(DisplayObject* window) { return dropIn(window, {}); }
    /// Shows a button, by default from the bottom of the drawable area to 8 above that.
    Future<> riseIn(DisplayObject* button, const Entry& entry);

    /// Up, by default to just above the screen.
    static Future<> liftOut(DisplayObject* object, const Exit& exit);
    static Future<> liftOut(DisplayObject* object) { return liftOut(object, {}); }
    /// Down, by default to 100 below the drawable area.
    static Future<> dropOut(DisplayObject* object, const Exit& exit);
    static Future<> dropOut(DisplayObject* object) { return dropOut(object, {}); }
    static Future<> fadeTo(DisplayObject* object, double alpha, double seconds, Easing easing = Easing::LINEAR);

    /// The y at which something of that height is in the middle of the drawable area.
    static double middleFor(double height);
    /// The y at which something of that height is just above the screen.
    static double aboveScreenFor(double height);

    /// Takes one object off the screen before the others.
    void dismiss(DisplayObject* object);
    /// The object stays on the screen when the step has ended.
    void leaveBehind(DisplayObject* object);
    void removeAllObject();

protected:
    /// Everything but the backdrops, which go on shielding what lies below.
    void lockObjects();

private:
    struct Shown {
        Ref<DisplayObject> object;
        bool isBackdrop = false;
    };

    void adopt(DisplayObject* object, bool isBackdrop = false);
    Future<> enter(DisplayObject* object, const Entry& entry, double from, double to);

    WeakRef<DisplayObjectContainer> _container;
    WeakRef<Quad> _backdrop;
    std::vector<Shown> _shown;

    /// The frames that have darkened the screen and not yet gone, the latest last.
    static std::vector<ModalFrame*>& darkening();
};

}  // namespace game
